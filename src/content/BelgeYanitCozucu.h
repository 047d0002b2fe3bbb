#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// Reads the reply of BelgeIndir, {"result":[<size>,"<name>",[b,b,…]]}, piece by piece as it
// arrives, so that a large document is never held twice: the byte values go straight into the
// document's buffer. The buffer is filled in 8192-byte chunks; after each chunk, and once more
// after the last (shorter, possibly empty) one, `parca` is told the buffer's length. Nothing is
// told when the announced size is 0.
//
// The reply must have exactly that form (white space between tokens aside); anything else stops
// the reading with a protocol error naming the method.
class BelgeYanitCozucu {
public:
    static constexpr std::int64_t kParca = 8192;
    using ParcaBildirimi = std::function<void(std::int64_t uzunluk, std::int64_t boy)>;

    explicit BelgeYanitCozucu(ParcaBildirimi parca = {});

    // Takes the next piece of the body; false when the reply is refused (Hata() says why).
    bool Besle(const char* veri, std::size_t boy);
    // After the last piece: throws EProtocolError when the reply was refused or is incomplete.
    void Bitir();

    bool Hatali() const { return !hata_.isEmpty(); }
    const QString& Hata() const { return hata_; }
    std::int64_t Boy() const { return boy_; }
    const QString& Adi() const { return adi_; }
    // The document's bytes (complete after Bitir).
    QByteArray& Tampon() { return tampon_; }

private:
    enum class Durum {
        KokAc,
        Anahtar,
        IkiNokta,
        SonucAc,
        Boy,
        Virgul1,
        AdAc,
        Ad,
        Virgul2,
        AkimAc,
        Null,
        BaytIlk,
        Bayt,
        BaytSonrasi,
        BaytBekle,
        SonucKapa,
        KokKapa,
        Son
    };

    bool hata(const char* neden);
    void baytEkle(int deger);
    bool adiCoz();

    ParcaBildirimi parca_;
    Durum durum_ = Durum::KokAc;
    QString hata_;
    std::string ham_;      // key or name as written (escapes kept)
    bool kacis_ = false;   // the previous character of a string was a backslash
    bool anahtar_ = false; // reading a key rather than the name
    int hane_ = 0;         // digits of the current number
    bool eksi_ = false;
    std::int64_t sayi_ = 0;
    int nullHarf_ = 0;
    std::int64_t boy_ = 0;
    QString adi_;
    QByteArray tampon_; // sized ahead; uzunluk_ bytes of it are the document
    std::int64_t uzunluk_ = 0;
    std::int64_t sonBildirilen_ = 0;
    std::int64_t alinanGovde_ = 0;
};
