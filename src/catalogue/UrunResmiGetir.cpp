/*
 * Fetches one stock item's picture through the remote ResimVer5 call and shows it in the given
 * label. The stream is read to its announced size and decoded as JPEG only. A zero size or an
 * unreadable stream returns quietly and leaves the label as it was. Any std::exception thrown
 * inside, including the JPEG failure, becomes one information message built from the bare type
 * name and the error text.
 */
#include "UrunResmiGetir.h"

#include "EHata.h"
#include "MesajSor.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucAkimi.h"
#include "UzakCagri.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
// A picture whose bytes are no JPEG.
class EJPEG : public EHata {
    using EHata::EHata;
};

// Strips namespace qualifiers from the demangled name, so the EJPEG thrown below reads "EJPEG".
// When demangling fails, the raw typeid name is used.
QString turAdi(const std::exception& e) {
    int durum = 0;
    std::unique_ptr<char, void (*)(void*)> ad(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &durum),
                                              std::free);
    QString s = durum == 0 && ad ? QString::fromLatin1(ad.get()) : QString::fromLatin1(typeid(e).name());
    const qsizetype ayrac = s.lastIndexOf(QStringLiteral("::"));
    return ayrac >= 0 ? s.mid(ayrac + 2) : s;
}

QString hataMetni(const std::exception& e) {
    if (const auto* h = dynamic_cast<const EHata*>(&e))
        return h->text();
    return QString::fromUtf8(e.what());
}
} // namespace

void UrunResmiGetir(TSQLConnection& bagc, int stokno, QLabel* resim) {
    try {
        UzakCagir(bagc, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
            std::int64_t boy = 0;
            TSonucAkimi* akim = vekil.ResimVer5(stokno, boy);
            if (akim)
                akim->SetPosition(0);
            // A zero size ends the call with the label untouched.
            if (boy == 0)
                return;
            const std::optional<QByteArray> veri = TSonucAkimi::Oku(akim, boy);
            if (!veri)
                return;
            QBuffer tampon;
            tampon.setData(*veri);
            tampon.open(QIODevice::ReadOnly);
            QImageReader okuyucu(&tampon, "jpeg");
            const QImage resimVerisi = okuyucu.read();
            if (resimVerisi.isNull())
                throw EJPEG(QStringLiteral("JPEG error #%1 (%2)")
                                .arg(static_cast<int>(okuyucu.error()))
                                .arg(okuyucu.errorString()));
            // With a null label the picture is still decoded, so a bad JPEG still reaches the
            // message.
            if (resim) {
                // The middle of the dialog is about 500 × 340; larger pictures are scaled down.
                QPixmap pm = QPixmap::fromImage(resimVerisi);
                const QSize alan(500, 340);
                // The picture is only ever scaled down: 1000 × 500 becomes 500 × 250, while 300 ×
                // 200 stays as it is.
                if (pm.width() > alan.width() || pm.height() > alan.height())
                    pm = pm.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                resim->setPixmap(pm);
            }
        });
    } catch (const std::exception& e) {
        MesajSor(turAdi(e) + QStringLiteral(": ") + hataMetni(e), TMsgDlgType::mtInformation, mbOKOnly,
                 TMsgDlgBtn::mbOK);
    }
}
