#include "Bannerlar.h"

#include "AnaPencereArayuzu.h"
#include "ArkaPlandaCalistir.h"
#include "TGifResim.h"
#include "TKayanResim.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucAkimi.h"
#include "UzakCagri.h"

#include <QLabel>

#include <exception>

namespace {
using AkimCagrisi = TSonucAkimi* (TServerMethods1Client::*)(std::int64_t&);

// The stream of one banner method, read as every stream result is read. Failures are swallowed:
// a banner is decoration.
Bannerlar::BannerAkimi bannerAl(const TSQLConnection& sablon, AkimCagrisi cagri) {
    Bannerlar::BannerAkimi sonuc;
    try {
        std::unique_ptr<TSQLConnection> klon = sablon.Clone();
        UzakCagir(*klon, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
            std::int64_t boy = 0;
            TSonucAkimi* akim = (vekil.*cagri)(boy);
            if (boy == 0) {
                sonuc.alindi = true;
                return;
            }
            if (std::optional<QByteArray> b = TSonucAkimi::Oku(akim, boy)) {
                sonuc.baytlar = std::move(*b);
                sonuc.alindi = true;
            }
        });
    } catch (const std::exception&) {
        sonuc = {};
    }
    return sonuc;
}

// Bitmaps under this size hold no picture worth showing (a header alone is 14 bytes).
constexpr int kEnKucukAltBanner = 11;
constexpr int kKayanYaziYuksekligi = 40;
} // namespace

namespace Bannerlar {

void BannerREsimAl(AnaPencereArayuzu& ana, const TSQLConnection& sablon) {
    const BannerAkimi akim = bannerAl(sablon, &TServerMethods1Client::BannerResimVer);
    ArayuzdeCalistir([&] { UstBannerGoster(ana, akim); });
}

void BannerREsimAlUst(AnaPencereArayuzu& ana, const TSQLConnection& sablon) {
    const BannerAkimi akim = bannerAl(sablon, &TServerMethods1Client::BannerResimVer2);
    ArayuzdeCalistir([&] { SeritBannerGoster(ana, akim); });
}

void BannerREsimAlAlt(AnaPencereArayuzu& ana, const TSQLConnection& sablon) {
    const BannerAkimi akim = bannerAl(sablon, &TServerMethods1Client::BannerResimVer3);
    ArayuzdeCalistir([&] { AltBannerGoster(ana, akim); });
}

void UstBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim) {
    // No banner set: the designed banner stays.
    if (!akim.alindi || akim.baytlar.isEmpty())
        return;
    TGifResim* GifResim1 = ana.GifResim1();
    GifResim1->SetAnimate(false);
    // Bytes that are no picture leave the picture as it was.
    GifResim1->ResimYukle(akim.baytlar);
    GifResim1->repaint();
    GifResim1->SetAnimate(true);
}

void SeritBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim) {
    if (!akim.alindi)
        return;
    TGifResim* RxGIFAnimator2 = ana.RxGIFAnimator2();
    if (akim.baytlar.isEmpty()) {
        RxGIFAnimator2->ResimTemizle();
        RxGIFAnimator2->setFixedHeight(0);
        return;
    }
    // The strip shows GIF pictures only and takes the picture's height.
    if (RxGIFAnimator2->ResimYukle(akim.baytlar, "gif"))
        RxGIFAnimator2->setFixedHeight(RxGIFAnimator2->ResimBoyutu().height());
}

void AltBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim) {
    if (!akim.alindi)
        return;
    if (akim.baytlar.isEmpty()) {
        ana.Panel5()->setFixedHeight(kKayanYaziYuksekligi);
        return;
    }
    if (akim.baytlar.size() < kEnKucukAltBanner)
        return;
    const QPixmap bitmap = QPixmap::fromImage(QImage::fromData(akim.baytlar, "BMP"));
    if (bitmap.isNull())
        return;
    ana.Image3()->setPixmap(bitmap);
    TKayanResim* RealTimeMarquee1 = ana.RealTimeMarquee1();
    // RealTimeMarquee1DrawItem: the item is drawn from a copy of Image3's bitmap.
    RealTimeMarquee1->ResimAyarla(ana.Image3()->pixmap());
    RealTimeMarquee1->setVisible(true);
    RealTimeMarquee1->Baslat();
    RealTimeMarquee1->setFixedHeight(bitmap.height());
    ana.Panel5()->setFixedHeight(bitmap.height() + kKayanYaziYuksekligi);
}

} // namespace Bannerlar
