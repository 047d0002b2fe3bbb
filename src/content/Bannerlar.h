#pragma once
#include <QByteArray>

#include <optional>

class AnaPencereArayuzu;
class TSQLConnection;

// The three banners of the main window, fetched once by the start-up task: the header banner
// (GifResim1), the upper strip (RxGIFAnimator2, GIF only) and the lower banner scrolling above the
// ticker (RealTimeMarquee1 in Panel5).
namespace Bannerlar {

// What a banner fetch brought: nothing (no connection, a failed call, a stream shorter or longer
// than announced), no banner set (size 0), or the complete picture.
struct BannerAkimi {
    bool alindi = false; // the call answered and the bytes matched the announced size (or it was 0)
    QByteArray baytlar;  // empty when the server has no banner
};

// Start-up steps, on the start-up worker. Each uses its own clone of `sablon`, shows the connection
// message when the server cannot be reached and swallows any other failure.
void BannerREsimAl(AnaPencereArayuzu& ana, const TSQLConnection& sablon);
void BannerREsimAlUst(AnaPencereArayuzu& ana, const TSQLConnection& sablon);
void BannerREsimAlAlt(AnaPencereArayuzu& ana, const TSQLConnection& sablon);

// The display steps, on the interface thread.
void UstBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim);   // GifResim1
void SeritBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim); // RxGIFAnimator2
void AltBannerGoster(AnaPencereArayuzu& ana, const BannerAkimi& akim);   // RealTimeMarquee1

} // namespace Bannerlar
