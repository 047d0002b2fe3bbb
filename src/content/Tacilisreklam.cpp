/*
 * Builds and drives the opening-advertisement dialog: a title, a scrollable picture with a zoom
 * slider, and a bar with previous and next arrows, a busy indicator, a position label and a close
 * button. Ac copies the connection and the sign-in record and asks for position 1. REsimGoster
 * runs the server calls on a worker and, when they finish, writes the count, title, picture and
 * search text into the dialog. Arrow buttons and arrow keys move `sirasi` and reload; a request
 * made during a load waits in `bekleyen_` and is replayed when that load ends.
 */
#include "Tacilisreklam.h"

#include "ArkaPlandaCalistir.h"
#include "TAcilisEkran.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "UzakCagri.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

namespace {
// What one load brought back. Each part is optional: a failing step leaves the later ones empty.
struct ReklamSonucu {
    bool baglandi = false;
    // Stays empty when the call fails before the count arrives; the dialog then keeps the count it
    // had.
    std::optional<int> adet;
    std::optional<QString> baslik;
    std::optional<QString> arama;
    QImage resim; // null when the picture did not decode
};
} // namespace

Tacilisreklam::Tacilisreklam(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("acilisreklam"));
    setWindowTitle(QStringLiteral("Duyurular"));
    setFixedSize(606, 480);
    setFocusPolicy(Qt::StrongFocus);

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(6, 6, 6, 6);
    dikey->setSpacing(4);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The title is the server's text: shown as written, never read as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    Label1->setFont(f);
    dikey->addWidget(Label1);

    alan_ = new QScrollArea(this);
    alan_->setObjectName(QStringLiteral("cxImage1Alan"));
    alan_->setAlignment(Qt::AlignCenter);
    alan_->setFocusPolicy(Qt::NoFocus);
    // Created without a parent: setWidget below reparents it into the scroll area, which then owns
    // it.
    cxImage1 = new QLabel;
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setAlignment(Qt::AlignCenter);
    cxImage1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; eventFilter turns a left-button release on it into
    // cxImage1Click.
    cxImage1->installEventFilter(this);
    alan_->setWidget(cxImage1);
    // The label is kept at least as large as the viewport, so its centred alignment keeps a
    // smaller picture in the middle.
    alan_->setWidgetResizable(true);
    dikey->addWidget(alan_, 1);

    // The viewer's zoom slider: 100 fits the picture into the view.
    zoom = new QSlider(Qt::Horizontal, this);
    zoom->setObjectName(QStringLiteral("cxImage1Zoom"));
    // From a quarter to three times the fitted size.
    zoom->setRange(25, 300);
    zoom->setValue(100);
    // Without focus the slider cannot take the arrow keys, which keyPressEvent uses for previous
    // and next.
    zoom->setFocusPolicy(Qt::NoFocus);
    connect(zoom, &QSlider::valueChanged, this, [this] { resmiOlcekle(); });
    dikey->addWidget(zoom);

    auto* Panel1xx = new QWidget(this);
    Panel1xx->setObjectName(QStringLiteral("Panel1xx"));
    auto* yatay = new QHBoxLayout(Panel1xx);
    yatay->setContentsMargins(0, 0, 0, 0);
    Button1 = new QPushButton(Panel1xx);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Button1->setToolTip(QStringLiteral("Önceki"));
    Button2 = new QPushButton(Panel1xx);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Button2->setToolTip(QStringLiteral("Sonraki"));
    gifstokara = new TMesgulGostergesi(Panel1xx, 22);
    gifstokara->setObjectName(QStringLiteral("gifstokara"));
    Label2 = new QLabel(Panel1xx);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1xxx = new QPushButton(QStringLiteral("Kapat"), Panel1xx);
    Button1xxx->setObjectName(QStringLiteral("Button1xxx"));
    // The arrows are secondary buttons; "Kapat" is the main one.
    Button1->setProperty("ikincil", true);
    Button2->setProperty("ikincil", true);
    for (QPushButton* b : {Button1, Button2, Button1xxx}) {
        b->setFocusPolicy(Qt::NoFocus);
        // Keeps Enter from pressing a button; the key goes to FormKeyDown instead.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
    }
    yatay->addWidget(Button1);
    yatay->addWidget(Button2);
    yatay->addWidget(gifstokara);
    yatay->addWidget(Label2);
    yatay->addStretch(1);
    yatay->addWidget(Button1xxx);
    dikey->addWidget(Panel1xx);

    connect(Button1, &QPushButton::clicked, this, &Tacilisreklam::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tacilisreklam::Button2Click);
    connect(Button1xxx, &QPushButton::clicked, this, &Tacilisreklam::Button1xxxClick);
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(QWidget* sahip, const TSonucBilgisi& b, const TSQLConnection& c) {
    // Passing the current window flags keeps the dialog a top-level window; a plain setParent
    // would turn it into a child widget.
    if (sahip && sahip != parentWidget())
        setParent(sahip, windowFlags());
    // Held by a shared_ptr, so the copy captured by a running worker keeps its connection alive
    // even if a later Ac replaces `con`.
    con = std::shared_ptr<TSQLConnection>(c.Clone());
    Bilgim = b.Kopya();
    // Every opening starts at the first announcement.
    sirasi = 1;
    REsimGoster(sirasi);
}

void Tacilisreklam::REsimGoster(int i) {
    // Only the latest request survives: if clicks ask for 2 and then 3 during one load, only 3 is
    // loaded afterwards.
    if (yukleniyor_) {
        bekleyen_ = i;
        return;
    }
    yukleniyor_ = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    gifstokara->Baslat();
    // The worker uses this copy and never reads the dialog's members.
    std::shared_ptr<TSQLConnection> baglanti = con;
    // ReklamYukle: on the worker, with the dialog's own connection (one load at a time).
    ArkaPlandaCalistir<ReklamSonucu>(
        this,
        [baglanti, i]() -> ReklamSonucu {
            ReklamSonucu s;
            try {
                s.baglandi = UzakCagir(*baglanti, BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
                    s.adet = vekil.AcilisReklamAdet();
                    // Dialog positions are 1-based and server indexes 0-based: position 1 asks for
                    // index 0.
                    TAcilisEkran* ekran = vekil.AcilisREklamVer(i - 1);
                    // A null screen leaves title, search and picture empty, so only the count can
                    // change.
                    if (!ekran)
                        return;
                    s.arama = ekran->Arama();
                    s.baslik = ekran->Baslik();
                    // The bytes are decoded as JPEG; bytes that do not decode give a null QImage.
                    s.resim = QImage::fromData(ekran->ResimBaytlari(), "JPEG");
                });
            } catch (const std::exception&) {
                // Silent: what arrived before the failure is still used.
            }
            return s;
        },
        [this](ArkaPlanSonucu<ReklamSonucu>& sonuc) {
            // Cleared first, so the REsimGoster call at the end can start the waiting load.
            yukleniyor_ = false;
            // After a failed worker nothing of the dialog's content changes, but the buttons and
            // the indicator are still restored.
            if (sonuc.Basarili()) {
                const ReklamSonucu& s = sonuc.Deger();
                if (s.adet)
                    adet = *s.adet;
                // A title marks an announcement that arrived; only then are the picture and the
                // position label updated.
                if (s.baslik) {
                    Label1->setText(*s.baslik);
                    // A picture that did not decode leaves the previous one under the new title.
                    if (!s.resim.isNull()) {
                        resim_ = s.resim;
                        resmiOlcekle();
                    }
                    konumYaz();
                }
                // When no announcement arrived, `arama` keeps the previous text, which still
                // matches the picture left on screen.
                if (s.arama)
                    arama = *s.arama;
            }
            Button1->setEnabled(true);
            Button2->setEnabled(true);
            gifstokara->Durdur();
            // Zeroed before the call so that the replayed load does not find itself pending.
            if (bekleyen_ > 0) {
                const int sonraki = bekleyen_;
                bekleyen_ = 0;
                REsimGoster(sonraki);
            }
        });
}

// Shows, for example, "3 / 7"; before the first answer it reads "1 / 0".
void Tacilisreklam::konumYaz() { Label2->setText(QStringLiteral("%1 / %2").arg(sirasi).arg(adet)); }

void Tacilisreklam::resmiOlcekle() {
    if (resim_.isNull()) {
        cxImage1->clear();
        return;
    }
    // Example: a 594x380 viewport gives a 590x376 box; a 1200x600 picture fits it as 590x295, and
    // zoom 200 doubles that to 1180x590, which the scroll area then scrolls.
    const QSize gorunur = alan_->viewport()->size() - QSize(4, 4);
    QSize boy = resim_.size().scaled(gorunur, Qt::KeepAspectRatio);
    boy = boy * zoom->value() / 100;
    cxImage1->setPixmap(QPixmap::fromImage(resim_.scaled(boy, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Tacilisreklam::Button1Click() {
    // The first position is the lower bound.
    if (sirasi <= 1)
        return;
    --sirasi;
    REsimGoster(sirasi);
    // Written now, so the label shows the new position while its picture is still loading.
    konumYaz();
}

void Tacilisreklam::Button2Click() {
    // Before the first answer the count is not known (0): no move may pass the last position.
    if (sirasi >= adet)
        return;
    ++sirasi;
    REsimGoster(sirasi);
    konumYaz();
}

void Tacilisreklam::Button1xxxClick() { reject(); }

void Tacilisreklam::cxImage1Click() {
    // Whitespace-only text counts as none: the dialog closes without confirmation, so the caller
    // does not act on `arama`.
    if (arama.trimmed().isEmpty())
        reject();
    else
        accept();
}

bool Tacilisreklam::eventFilter(QObject* nesne, QEvent* olay) {
    // The release, not the press, counts as the click; returning true keeps the label from
    // handling the event.
    if (nesne == cxImage1 && olay->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        cxImage1Click();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tacilisreklam::keyPressEvent(QKeyEvent* olay) { FormKeyDown(olay); }

void Tacilisreklam::FormKeyDown(QKeyEvent* olay) {
    // Every key is taken here, so none reaches the owner window.
    olay->accept();
    switch (olay->key()) {
    case Qt::Key_Left: Button1Click(); break;
    case Qt::Key_Right: Button2Click(); break;
    // A bare modifier is no key press of its own (Shift on the way to another key).
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: break;
    // Any other key, Escape and Enter included, closes the dialog without confirmation.
    default: reject(); break;
    }
}
