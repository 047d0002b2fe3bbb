/*
 * Shows one picture in a label, either as a still pixmap or as a QMovie that plays a GIF.
 * ResimYukle finds the format with QImageReader, and only a load that succeeds replaces the
 * current picture: filmiBirak drops the old movie and its buffer, then the copied bytes, the size
 * and the display are set. The animate_ flag outlives loads, so a GIF loaded while it is true
 * starts playing at once.
 */
#include "TGifResim.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>

TGifResim::TGifResim(QWidget* ebeveyn) : QLabel(ebeveyn) { setAttribute(Qt::WA_TranslucentBackground); }

TGifResim::~TGifResim() { filmiBirak(); }

void TGifResim::SetAnimate(bool deger) {
    if (deger == animate_)
        return;
    animate_ = deger;
    // Without a movie only the flag changes; a later GIF load reads it.
    if (!film_)
        return;
    if (animate_)
        film_->start();
    else
        film_->stop();
}

void TGifResim::GizleDurdur() {
    hide();
    SetAnimate(false);
}

void TGifResim::GosterAnim() {
    SetAnimate(true);
    show();
}

bool TGifResim::ResimYukle(const QByteArray& baytlar, const QByteArray& bicim) {
    QByteArray kopya = baytlar;
    QBuffer okunan(&kopya);
    okunan.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&okunan);
    const QByteArray bulunan = okuyucu.format();
    if (bulunan.isEmpty() || (!bicim.isEmpty() && bulunan != bicim))
        return false;
    // imageCount() != 1 also passes readers that report 0 frames, so those take the movie path
    // too.
    if (bulunan == "gif" && okuyucu.supportsAnimation() && okuyucu.imageCount() != 1) {
        // Buffer and movie are children of the label, freed by filmiBirak or with the label.
        auto* tampon = new QBuffer(this);
        auto* film = new QMovie(this);
        tampon->setData(kopya);
        tampon->open(QIODevice::ReadOnly);
        film->setDevice(tampon);
        film->setCacheMode(QMovie::CacheAll);
        // On failure only the new objects are deleted, so the old picture and state stay as they
        // were.
        if (!film->isValid() || !film->jumpToFrame(0)) {
            delete film;
            delete tampon;
            return false;
        }
        // The old movie is released only after the new one has proved valid.
        filmiBirak();
        baytlar_ = kopya;
        tampon_ = tampon;
        film_ = film;
        boyut_ = film_->currentImage().size();
        setMovie(film_);
        if (animate_)
            film_->start();
        return true;
    }
    QImage resim;
    if (!okuyucu.read(&resim) || resim.isNull())
        return false;
    filmiBirak();
    baytlar_ = kopya;
    boyut_ = resim.size();
    setPixmap(QPixmap::fromImage(resim));
    return true;
}

void TGifResim::ResimTemizle() {
    filmiBirak();
    baytlar_.clear();
    boyut_ = QSize();
    clear();
}

void TGifResim::filmiBirak() {
    if (film_) {
        film_->stop();
        // The label lets go of the movie before it is deleted, so it keeps no pointer to a freed
        // object.
        setMovie(nullptr);
        delete film_;
        film_ = nullptr;
    }
    delete tampon_;
    tampon_ = nullptr;
}
