/*
 * Appends request JSON to one string, with ilk_ deciding whether the next value needs a comma.
 * Scalars, arrays and keys call ayirici first and then set ilk_. TTransferNesnesi objects are
 * written through NesneYazici, which visits their fields and turns each into a key and a value,
 * recursing for object arrays while sharing one id counter.
 */
#include "JsonYazici.h"

#include "AlanZiyaretcisi.h"
#include "EHata.h"
#include "TTransferNesnesi.h"

#include <charconv>
#include <cmath>

// Writes each visited field as one member of "fields".
class NesneYazici : public AlanZiyaretcisi {
public:
    NesneYazici(JsonYazici& y, int& sonrakiId) : y_(y), id_(sonrakiId) {}
    void alan(const char* ad, QString& d) override {
        y_.anahtar(ad);
        y_.Metin(d);
    }
    void alan(const char* ad, int& d) override {
        y_.anahtar(ad);
        y_.Tamsayi(d);
    }
    void alan(const char* ad, double& d) override {
        y_.anahtar(ad);
        y_.Ondalik(d);
    }
    void alan(const char* ad, bool& d) override {
        y_.anahtar(ad);
        y_.Mantiksal(d);
    }
    void alan(const char* ad, NesneDizisi& dizi) override {
        y_.anahtar(ad);
        y_.DiziBasla();
        for (int i = 0; i < dizi.Sayi(); ++i) {
            // nesneYaz writes no separator itself, so the comma between array elements comes from
            // here.
            y_.ayirici();
            y_.nesneYaz(dizi.Eleman(i), id_);
        }
        y_.DiziBitir();
    }

private:
    JsonYazici& y_;
    int& id_;
};

// Example: DiziBasla, Tamsayi(1), Tamsayi(2), DiziBitir gives [1,2]: the bracket sets ilk_, the
// first number skips the comma and clears ilk_, and the second number gets a comma.
void JsonYazici::ayirici() {
    if (!ilk_)
        out_.push_back(',');
    ilk_ = false;
}

void JsonYazici::anahtar(const char* ad) {
    ayirici();
    out_.push_back('"');
    out_.append(ad);
    out_.append("\":");
    ilk_ = true; // the value that follows needs no separator
}

void JsonYazici::DiziBasla() {
    ayirici();
    out_.push_back('[');
    ilk_ = true;
}

void JsonYazici::DiziBitir() {
    out_.push_back(']');
    ilk_ = false;
}

void JsonYazici::hamMetin(const char* p, std::size_t n) {
    out_.push_back('"');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        switch (c) {
        case '"': out_.append("\\\""); break;
        case '\\': out_.append("\\\\"); break;
        case '\n': out_.append("\\n"); break;
        case '\r': out_.append("\\r"); break;
        case '\t': out_.append("\\t"); break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out_.append("\\u00");
                out_.push_back(hex[c >> 4]);
                out_.push_back(hex[c & 15]);
            } else {
                out_.push_back(static_cast<char>(c));
            }
        }
    }
    out_.push_back('"');
}

void JsonYazici::Metin(const QString& deger) {
    ayirici();
    const QByteArray u = deger.toUtf8();
    hamMetin(u.constData(), static_cast<std::size_t>(u.size()));
}

void JsonYazici::Tamsayi(std::int64_t deger) {
    ayirici();
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, deger);
    out_.append(buf, p);
}

void JsonYazici::Ondalik(double deger) {
    // JSON has no NaN or infinity. The check comes before ayirici, so a refused number leaves no
    // stray comma.
    if (!std::isfinite(deger))
        throw EHata(QStringLiteral("Sunucuya geçersiz bir sayı gönderilemez."));
    ayirici();
    char buf[40];
    // to_chars with no format gives the shortest text that reads back to the same double.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, deger);
    out_.append(buf, p);
}

void JsonYazici::Mantiksal(bool deger) {
    ayirici();
    out_.append(deger ? "true" : "false");
}

void JsonYazici::Bos() {
    ayirici();
    out_.append("null");
}

void JsonYazici::nesneYaz(TTransferNesnesi& nesne, int& sonrakiId) {
    out_.append("{\"type\":");
    const char* tip = nesne.SinifAdi();
    hamMetin(tip, std::char_traits<char>::length(tip));
    out_.append(",\"id\":");
    // The counter is taken before the fields are visited, so a parent's id is lower than its
    // children's, numbered depth first.
    out_.append(std::to_string(sonrakiId++));
    out_.append(",\"fields\":{");
    ilk_ = true;
    NesneYazici z(*this, sonrakiId);
    nesne.Alanlar(z);
    out_.append("}}");
    ilk_ = false;
}

void JsonYazici::Nesne(const TTransferNesnesi* nesne) {
    if (!nesne) {
        Bos();
        return;
    }
    ayirici();
    // Ids restart at 1 for each top-level object written.
    int id = 1;
    // Visiting needs a mutable object; writing never changes it.
    nesneYaz(const_cast<TTransferNesnesi&>(*nesne), id);
}
