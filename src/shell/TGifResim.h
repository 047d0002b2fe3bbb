#pragma once
#include <QByteArray>
#include <QLabel>

class QMovie;
class QBuffer;

// The picture control of the banners: a label that shows a still picture or plays an animated GIF
// (QMovie) from its own copy of the bytes. Animate starts and stops the animation of a GIF.
class TGifResim : public QLabel {
    Q_OBJECT
public:
    explicit TGifResim(QWidget* ebeveyn = nullptr);
    ~TGifResim() override;

    bool Animate() const { return animate_; }
    void SetAnimate(bool deger);
    // Hides the control, then stops the animation.
    void GizleDurdur();
    // Starts the animation, then shows the control.
    void GosterAnim();

    // Loads a picture from its bytes, the format recognised from them ("gif" only lets GIF through;
    // empty: any format Qt reads). False, and the picture unchanged, when the bytes are no picture of
    // that kind.
    bool ResimYukle(const QByteArray& baytlar, const QByteArray& bicim = {});
    void ResimTemizle();
    // The picture holds an animated GIF (a movie) rather than a still picture.
    bool GifMi() const { return film_ != nullptr; }
    QMovie* Film() const { return film_; }
    // Size of the loaded picture (empty when none).
    QSize ResimBoyutu() const { return boyut_; }

private:
    void filmiBirak();

    bool animate_ = false;
    QByteArray baytlar_;
    QBuffer* tampon_ = nullptr;
    QMovie* film_ = nullptr;
    QSize boyut_;
};
