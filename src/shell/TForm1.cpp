/*
 * Builds the main window's frame and runs its start-up. The constructor stacks the header, the
 * search bar, the upper banner, the tab pages, the status legend and the bottom ticker. FormCreate
 * then fills the sign-in record, points the connection at the configured server, runs the login
 * and hands the remaining loads to one background task. Each worker step opens its own clone of a
 * connection template and touches widgets only through ArayuzdeCalistir. The completion callback
 * runs on the interface thread, clears baslangicSuruyor_ and goes on to the opening
 * advertisements. Tab indexes and Sayfa values are used interchangeably throughout.
 */
#include "TForm1.h"

#include "ArkaPlandaCalistir.h"
#include "BaglantiKontrol.h"
#include "BuyukHarfDogrulayici.h"
#include "CaprazIslemler.h"
#include "FormatFloat.h"
#include "IsIstasyonuKimligi.h"
#include "IslemKaydi.h"
#include "MesajSor.h"
#include "SayfaKaydi.h"
#include "SekmeSayfasi.h"
#include "SurecBitir.h"
#include "TDurumSeridi.h"
#include "TGifResim.h"
#include "TKayanResim.h"
#include "TKayanYazi.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TSekmeDenetimi.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tgirisform.h"
#include "UcNoktaAyarlari.h"
#include "UzakCagri.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace {
// Creates a label whose object name comes from the Latin-1 name; the text defaults to empty, for
// labels that show a pixmap or are filled later.
QLabel* etiket(QWidget* ebeveyn, const char* ad, const QString& metin = {}) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

} // namespace

TForm1::TForm1(QWidget* ebeveyn) : QMainWindow(ebeveyn) {
    setObjectName(QStringLiteral("Form1"));
    // The sign-in record and the connection exist before any panel is built, since the pages built
    // in sayfalariKur receive the window interface and may take references to them through
    // sbilgi() and bagc().
    sbilgi_ = std::make_unique<TSonucBilgisi>();
    bagc_ = std::make_unique<TSQLConnection>();
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    setFont(f);

    auto* govde = new QWidget(this);
    govde->setObjectName(QStringLiteral("govde"));
    auto* dikey = new QVBoxLayout(govde);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(baslikPaneliKur());
    dikey->addWidget(aramaPaneliKur());
    // The upper banner strip sits under the search bar; 0 pixels high until a banner arrives.
    RxGIFAnimator2_ = new TGifResim(govde);
    RxGIFAnimator2_->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2_->setAlignment(Qt::AlignCenter);
    RxGIFAnimator2_->setFixedHeight(0);
    RxGIFAnimator2_->SetAnimate(true);
    dikey->addWidget(RxGIFAnimator2_);
    // Stretch factor 1 gives the tab pages all the height that the fixed-height strips leave.
    dikey->addWidget(sayfalariKur(), 1);
    dikey->addWidget(durumPaneliKur());
    dikey->addWidget(altPaneliKur());
    setCentralWidget(govde);
    // menuKur must run after baslikPaneliKur, because it attaches the menu to Button3_, which the
    // header creates.
    menuKur();
    resize(1280, 760);
}

TForm1::~TForm1() {
    // Hidden while the window is still whole: hiding sends hide, focus and deactivation events to
    // the pages and their filters, which reach back through the window's interface. From ~QWidget
    // they would arrive after that interface is gone.
    hide();
}

QWidget* TForm1::baslikPaneliKur() {
    Panel1_ = new QWidget(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setAttribute(Qt::WA_StyledBackground);
    Panel1_->setFixedHeight(100);
    auto* yatay = new QHBoxLayout(Panel1_);
    yatay->setContentsMargins(14, 0, 10, 0);
    yatay->setSpacing(18);

    Image1_ = etiket(Panel1_, "Image1");
    Image1_->setPixmap(QIcon(QStringLiteral(":/gorseller/logo.svg")).pixmap(QSize(236, 72)));
    Image1_->setFixedSize(236, 72);
    yatay->addWidget(Image1_);

    auto* GridPanel1 = new QWidget(Panel1_);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    auto* izgara = new QGridLayout(GridPanel1);
    izgara->setContentsMargins(16, 12, 0, 12);
    izgara->setHorizontalSpacing(6);
    izgara->setVerticalSpacing(4);
    // Adds a caption and value pair to grid row no and returns the value label; the rol property
    // lets style-sheet property selectors tell captions from values.
    const auto satir = [&](int no, const char* baslikAdi, const QString& baslik, const char* degerAdi) {
        QLabel* b = etiket(GridPanel1, baslikAdi, baslik);
        b->setProperty("rol", QStringLiteral("baslik"));
        QLabel* d = etiket(GridPanel1, degerAdi);
        d->setProperty("rol", QStringLiteral("deger"));
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long value is cut at the banner instead of widening the window past small screens.
        d->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        izgara->addWidget(b, no, 0, Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(d, no, 1);
        return d;
    };
    kullanicilbl_ = satir(0, "Label1", QStringLiteral("Kullanıcı: "), "kullanicilbl");
    cariadilbl_ = satir(1, "Label3", QStringLiteral("Firma: "), "cariadilbl");
    saticilbl_ = satir(2, "Label5", QStringLiteral("Temsilci: "), "saticilbl");
    // Only the value column stretches, so the captions keep their natural width.
    izgara->setColumnStretch(1, 1);
    yatay->addWidget(GridPanel1, 1);

    GifResim1_ = new TGifResim(Panel1_);
    GifResim1_->setObjectName(QStringLiteral("GifResim1"));
    GifResim1_->setFixedSize(409, 100);
    GifResim1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GifResim1_->SetAnimate(true);
    GifResim1_->setPixmap(QIcon(QStringLiteral(":/gorseller/banner_varsayilan.svg")).pixmap(QSize(409, 100)));
    yatay->addWidget(GifResim1_);

    Button3_ = new QToolButton(Panel1_);
    Button3_->setObjectName(QStringLiteral("Button3"));
    Button3_->setIcon(QIcon(QStringLiteral(":/simgeler/menu.svg")));
    Button3_->setIconSize(QSize(48, 48));
    Button3_->setFixedSize(76, 64);
    // MenuButtonPopup splits the button into a main part and an arrow; menuKur connects clicked to
    // showMenu, so both parts open the menu.
    Button3_->setPopupMode(QToolButton::MenuButtonPopup);
    Button3_->setToolTip(QStringLiteral("Menü"));
    Button3_->setCursor(Qt::PointingHandCursor);
    yatay->addWidget(Button3_);
    return Panel1_;
}

QWidget* TForm1::aramaPaneliKur() {
    auto* Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAttribute(Qt::WA_StyledBackground);
    Panel2->setFixedHeight(50);
    auto* yatay = new QHBoxLayout(Panel2);
    yatay->setContentsMargins(14, 6, 14, 6);
    yatay->setSpacing(6);

    QLabel* buyutec = etiket(Panel2, "Image2");
    buyutec->setPixmap(QIcon(QStringLiteral(":/simgeler/buyutec.svg")).pixmap(QSize(24, 24)));
    yatay->addWidget(buyutec);

    araedit_ = new QLineEdit(Panel2);
    araedit_->setObjectName(QStringLiteral("araedit"));
    // The line edit parents the validator, so it is deleted along with the line edit.
    araedit_->setValidator(new BuyukHarfDogrulayici(araedit_));
    araedit_->setPlaceholderText(QStringLiteral("Parça kodu, OEM numarası veya açıklama"));
    araedit_->setFixedWidth(420);
    araedit_->setFixedHeight(36);
    yatay->addWidget(araedit_);

    const auto dugme = [&](const char* ad, const char* simge, const QString& ipucu) {
        auto* b = new QToolButton(Panel2);
        b->setObjectName(QString::fromLatin1(ad));
        b->setIcon(QIcon(QStringLiteral(":/simgeler/%1.svg").arg(QString::fromLatin1(simge))));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(ipucu);
        b->setFixedSize(40, 36);
        b->setCursor(Qt::PointingHandCursor);
        yatay->addWidget(b);
        return b;
    };
    SpeedButton2_ = dugme("SpeedButton2", "ara", QStringLiteral("Ara"));
    SpeedButton1_ = dugme("SpeedButton1", "temizle", QStringLiteral("Temizle"));

    // The brand caption and the department box start hidden; DepartmanDoldur later fills the box
    // but does not show it.
    QLabel* Label9 = etiket(Panel2, "Label9", QStringLiteral("Markalar"));
    Label9->hide();
    yatay->addWidget(Label9);
    comdepartman_ = new QComboBox(Panel2);
    comdepartman_->setObjectName(QStringLiteral("comdepartman"));
    comdepartman_->setMinimumWidth(180);
    comdepartman_->hide();
    yatay->addWidget(comdepartman_);

    yatay->addSpacing(10);
    musteritus_ = new QPushButton(QStringLiteral("Başka Cari Seç"), Panel2);
    musteritus_->setObjectName(QStringLiteral("musteritus"));
    musteritus_->setIcon(QIcon(QStringLiteral(":/simgeler/cari.svg")));
    musteritus_->setFixedHeight(36);
    musteritus_->setCursor(Qt::PointingHandCursor);
    // Hidden until MusteriTipineUyarla applies the customer-type rules; it is disabled whenever
    // IslemVar reports no BaskaCariSec operation, whatever those rules say.
    musteritus_->hide();
    musteritus_->setEnabled(IslemVar(CaprazIslem::BaskaCariSec));
    connect(musteritus_, &QPushButton::clicked, this, [this] { IslemCagir(CaprazIslem::BaskaCariSec, *this); });
    yatay->addWidget(musteritus_);

    yatay->addSpacing(10);
    // A busy gauge is made only for pages whose tab definition names one; the other slots stay
    // nullptr, and MesgulGostergesi returns that for them. The loop index serves as the Sayfa
    // value, so the gauge slots line up with the tab indexes.
    for (int i = 0; i < kSayfaSayisi; ++i) {
        const char* ad = SekmeTanimiAl(static_cast<Sayfa>(i)).gosterge;
        if (!ad)
            continue;
        auto* g = new TMesgulGostergesi(Panel2, 24);
        g->setObjectName(QString::fromLatin1(ad));
        gostergeler_[static_cast<std::size_t>(i)] = g;
        yatay->addWidget(g);
    }
    yatay->addStretch(1);
    return Panel2;
}

QWidget* TForm1::sayfalariKur() {
    sPageControl1_ = new TSekmeDenetimi(this);
    sPageControl1_->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1_->setIconSize(QSize(24, 24));
    // No eliding and no expanding mean captions, including the counts that BalonYaz writes, are
    // never shortened.
    sPageControl1_->tabBar()->setElideMode(Qt::ElideNone);
    sPageControl1_->tabBar()->setExpanding(false);
    sPageControl1_->tabBar()->setDrawBase(true);
    sayfalar_ = SayfaKaydi::SekmeleriKur(*this, sPageControl1_);
    sPageControl1_->setCurrentIndex(0);
    return sPageControl1_;
}

// At 34 pixels the legend's icons come out 20 pixels square, the smaller of 20 and 34 minus 4.
QWidget* TForm1::durumPaneliKur() { return new TDurumSeridi(this, 34); }

QWidget* TForm1::altPaneliKur() {
    Panel5_ = new QWidget(this);
    Panel5_->setObjectName(QStringLiteral("Panel5"));
    Panel5_->setAttribute(Qt::WA_StyledBackground);
    // The strip stays 40 pixels high: the ticker fills it, and the lower banner is 0 pixels high
    // and hidden here; the banner steps reach it through RealTimeMarquee1().
    Panel5_->setFixedHeight(40);
    auto* dikey = new QVBoxLayout(Panel5_);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    // The lower banner's place (filled by the banner step when the server sends one).
    RealTimeMarquee1_ = new TKayanResim(Panel5_);
    RealTimeMarquee1_->setObjectName(QStringLiteral("RealTimeMarquee1"));
    RealTimeMarquee1_->setFixedHeight(0);
    RealTimeMarquee1_->hide();
    dikey->addWidget(RealTimeMarquee1_, 1);
    // Image3_ is parented to the strip but never added to the layout; it is handed out through
    // Image3().
    Image3_ = etiket(Panel5_, "Image3");
    Image3_->hide();
    kayanyazi_ = new TKayanYazi(Panel5_);
    kayanyazi_->setObjectName(QStringLiteral("kayanyazi"));
    kayanyazi_->setFixedHeight(40);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(false);
    kayanyazi_->setFont(f);
    dikey->addWidget(kayanyazi_);
    return Panel5_;
}

void TForm1::menuKur() {
    Genelmenu_ = new QMenu(this);
    Genelmenu_->setObjectName(QStringLiteral("Genelmenu"));
    Genelmenu_->setSeparatorsCollapsible(true);
    const auto oge = [&](const char* ad, const QString& baslik, const char* simge) {
        QAction* a = Genelmenu_->addAction(baslik);
        a->setObjectName(QString::fromLatin1(ad));
        if (simge)
            a->setIcon(QIcon(QStringLiteral(":/simgeler/%1.svg").arg(QString::fromLatin1(simge))));
        return a;
    };
    const auto ayrac = [&](const char* ad) { Genelmenu_->addSeparator()->setObjectName(QString::fromLatin1(ad)); };
    // An item whose dialog is not part of this build is greyed out rather than doing nothing.
    const auto bagla = [this](QAction* a, const Islem<void(AnaPencereArayuzu&)>& islem) {
        a->setEnabled(IslemVar(islem));
        // The lambda captures islem by reference, so the Islem object passed in must outlive the
        // action.
        connect(a, &QAction::triggered, this, [this, &islem] { IslemCagir(islem, *this); });
    };
    bagla(oge("M1", QStringLiteral("Mail Gönder"), "mail"), CaprazIslem::MailGonder);
    ayrac("N8");
    bagla(oge("N4", QStringLiteral("Şifre Değiştirme İsteği"), "sifre"), CaprazIslem::SifreDegistirmeIstegi);
    ayrac("N3");
    // The caption stays empty until FormCreate sets it from the endpoint settings.
    WebSitesi1_ = oge("WebSitesi1", QString(), "web");
    connect(WebSitesi1_, &QAction::triggered, this, &TForm1::WebSitesi1Click);
    ayrac("N2");
    connect(oge("G1", QStringLiteral("Çıkış"), "cikis"), &QAction::triggered, this, &TForm1::G1Click);
    ayrac("N10");
    R1_ = oge("R1", QStringLiteral("Raporlar"), "rapor");
    // Hidden until MusteriTipineUyarla shows it for the customer types whose rules allow it.
    R1_->setVisible(false);
    bagla(R1_, CaprazIslem::Raporlar);
    Button3_->setMenu(Genelmenu_);
    connect(Button3_, &QToolButton::clicked, Button3_, &QToolButton::showMenu);
}

bool TForm1::FormCreate() {
    const UcNoktaAyarlari& uc = UcNoktaAyarlari::Al();
    _acilisadet = 0;
    // The application title is no display name: Qt would append it to every window title.
    setWindowTitle(QStringLiteral("Telmira Otomotiv B2B Programı"));
    MesajYaziBoyutuAyarla(15);

    // A fresh record in place: pages may already hold a reference to it.
    sbilgi_->Kopyala(TSonucBilgisi());
    // The workstation fields are already in the record when the login dialog receives it.
    sbilgi_->SetBilgiSayarAdi(BilgisayarAdiAl());
    sbilgi_->SetBilgisayarKullanici(KullaniciAdiAl());
    sbilgi_->SetIcip(YerelIpAl());
    sbilgi_->SetBILGISAYARID(BilgisayarIdAl());

    // Host and port must be set before GirisYap, which hands this same connection to the login
    // dialog.
    bagc_->Params[QStringLiteral("HostName")] = uc.sunucuHost;
    bagc_->Params[QStringLiteral("Port")] = uc.sunucuPort;
    WebSitesi1_->setText(uc.webSitesiBasligi);

    if (!GirisYap())
        return false;
    BaslangicYukle();
    return true;
}

bool TForm1::GirisYap() {
    {
        // The dialog lives in its own block, so it is destroyed before the window is adapted and
        // the loads start.
        Tgirisform giris(nullptr);
        giris.bagim = bagc_.get();
        giris.Bilgim = sbilgi_.get();
        if (giris.exec() != QDialog::Accepted) {
            SurecBitir();
            return false;
        }
    }
    // An accepted dialog is not enough: a Disip that is blank after trimming also ends the
    // process.
    if (sbilgi_->Disip().trimmed().isEmpty()) {
        SurecBitir();
        return false;
    }
    MusteriTipineUyarla(sbilgi_->MusteriTipi());
    return true;
}

void TForm1::MusteriTipineUyarla(int musteriTipi) {
    // The rules are stored in kurallar_ before the pages are told, so a page that reads Kurallar()
    // while adapting sees the new rules.
    kurallar_ = MusteriTipiKurallari::Hesapla(musteriTipi);
    musteritus_->setVisible(kurallar_.musteritus);
    R1_->setVisible(kurallar_.R1);
    // The skampanyali tab follows its rule; once it is hidden, SayfaGoster refuses to bring it up.
    sPageControl1_->setTabVisible(static_cast<int>(Sayfa::skampanyali), kurallar_.skampanyali);
    // Empty tabs have no page and are skipped.
    for (SekmeSayfasi* s : sayfalar_)
        if (s)
            s->MusteriTipineUyarla(kurallar_);
}

void TForm1::AnaBilgiAl() {
    kullanicilbl_->setText(sbilgi_->ADI());
    cariadilbl_->setText(sbilgi_->CariAdi());
    saticilbl_->setText(sbilgi_->SaticiAdi() + QStringLiteral(" Telefonu: ") + sbilgi_->SaticiTelefon() +
                        QStringLiteral(" email: ") + sbilgi_->SaticiMail());
    // Each value label also carries its full text as a tooltip, since its Ignored size policy lets
    // the header cut a long value.
    for (QLabel* l : {kullanicilbl_, cariadilbl_, saticilbl_})
        l->setToolTip(l->text());
}

void TForm1::BaslangicYukle() {
    // Everything the worker needs from the window is taken here, on the interface thread.
    std::shared_ptr<TSQLConnection> sablon(bagc_->Clone());
    std::shared_ptr<TSonucBilgisi> bilgi(sbilgi_->Kopya());
    const IslemKaydi& islemler = IslemKaydi::Al();
    // An entry may be empty; the worker skips empty entries instead of calling them.
    const std::array<std::function<void(AnaPencereArayuzu&, const TSQLConnection&)>, 3> bannerlar{
        islemler.Uygulama(CaprazIslem::BannerREsimAl), islemler.Uygulama(CaprazIslem::BannerREsimAlUst),
        islemler.Uygulama(CaprazIslem::BannerREsimAlAlt)};
    // Set before the task starts and cleared only in the completion callback, so
    // BaslangicSuruyor() stays true for the whole run, including a run in which a step fails.
    baslangicSuruyor_ = true;
    ArkaPlandaCalistir<bool>(
        this,
        [this, sablon, bilgi, bannerlar] {
            // The header labels are widgets, so AnaBilgiAl runs through ArayuzdeCalistir rather
            // than on the worker thread.
            ArayuzdeCalistir([this] { AnaBilgiAl(); });
            // The steps run in order; an exception from any step other than a banner step ends the
            // task there and reaches the completion callback.
            KayanYaziAl(*sablon);
            for (const auto& adim : bannerlar) {
                try {
                    if (adim)
                        adim(*this, *sablon);
                } catch (const std::exception&) {
                    // A banner is decoration: its failure is swallowed and the next step runs.
                }
            }
            // The count is stored before the task returns, so AcilisReklamGoster in the completion
            // callback reads the value the server sent.
            AcilisReklamAdetAl(*sablon);
            BalonYaz(*sablon, *bilgi);
            DepartmanDoldur(*sablon);
            return true;
        },
        [this](ArkaPlanSonucu<bool>& sonuc) {
            baslangicSuruyor_ = false;
            if (!sonuc.Basarili()) {
                // An error ended the start-up task at its step: shown, the remaining steps and the
                // opening advertisements are skipped.
                try {
                    sonuc.HatayiYinele();
                } catch (...) {
                    TUygulama::HataGoster();
                }
                return;
            }
            // Reached only when every step returned; with a count of zero it does nothing.
            AcilisReklamGoster();
        });
}

void TForm1::KayanYaziAl(const TSQLConnection& sablon) {
    QString metin;
    // When UzakCagir returns false, the ticker keeps its current items.
    if (!UzakCagir(*sablon.Clone(), BaglantiAcilisi::Mesajli,
                   [&](TServerMethods1Client& vekil) { metin = vekil.KayanYaziGetir(); }))
        return;
    ArayuzdeCalistir([this, &metin] {
        // The ticker is stopped before its items change and restarted afterwards; a blank text
        // leaves it running with no items.
        kayanyazi_->Durdur();
        kayanyazi_->OgeleriTemizle();
        if (!metin.trimmed().isEmpty())
            kayanyazi_->OgeEkle(metin);
        kayanyazi_->Baslat();
    });
}

void TForm1::AcilisReklamAdetAl(const TSQLConnection& sablon) {
    // Cleared first on the interface thread, so a failed or refused call leaves 0 and no opening
    // advertisement is shown.
    ArayuzdeCalistir([this] { _acilisadet = 0; });
    int adet = 0;
    try {
        if (!UzakCagir(*sablon.Clone(), BaglantiAcilisi::Mesajli,
                       [&](TServerMethods1Client& vekil) { adet = vekil.AcilisReklamAdet(); }))
            return;
    } catch (const std::exception&) {
        // The count is optional: a failed call leaves 0 and the caption as it was.
        return;
    }
    // Example: an answer of 3 sets _acilisadet to 3 and writes the sTabSheetduyuru caption with
    // the count 3 through SayacliBaslik.
    ArayuzdeCalistir([this, adet] {
        _acilisadet = adet;
        SekmeBasligiYaz(Sayfa::sTabSheetduyuru, SayacliBaslik(Sayfa::sTabSheetduyuru, adet));
    });
}

void TForm1::BalonYaz(const TSQLConnection& sablon, const TSonucBilgisi& bilgi) {
    // The reminder counts in the order of the reader's columns.
    static const Sayfa sayfalar[] = {Sayfa::ssepet, Sayfa::syeniler, Sayfa::skampanyali, Sayfa::sTabSheetduyuru,
                                     Sayfa::sTabbakiyeler};
    UzakCagir(*sablon.Clone(), BaglantiAcilisi::Mesajli, [&](TServerMethods1Client& vekil) {
        TDBXReader& okuyucu = vekil.BalonGetir(bilgi.Kopya());
        while (okuyucu.Next()) {
            QStringList basliklar;
            // Columns are read by position; a shorter row writes only the captions it has.
            const int sutun = qMin(okuyucu.ColumnCount(), 5);
            for (int i = 0; i < sutun; ++i) {
                const QVariant v = okuyucu.Value(i);
                // Index 4, the sTabbakiyeler column, is formatted as a decimal number in the
                // default locale, and the other columns as whole numbers; a row 2, 0, 5, 1, 1250.5
                // gives the counts "2", "0", "5", "1" and FloatToStr of 1250.5.
                const QString sayi = i == 4 ? FloatToStr(v.toDouble(), QLocale()) : QString::number(v.toLongLong());
                basliklar.append(SayacliBaslik(sayfalar[i], sayi));
            }
            // Every row writes its captions, so with several rows the last row decides them; a row
            // with three columns updates only the first three tabs.
            ArayuzdeCalistir([this, &basliklar] {
                for (int i = 0; i < basliklar.size(); ++i)
                    SekmeBasligiYaz(sayfalar[i], basliklar[i]);
            });
        }
    });
}

void TForm1::DepartmanDoldur(const TSQLConnection& sablon) {
    QString metin;
    if (!UzakCagir(*sablon.Clone(), BaglantiAcilisi::Mesajli,
                   [&](TServerMethods1Client& vekil) { metin = vekil.DepartmanlariVer(); }))
        return;
    // An empty answer gives no items rather than one empty item; otherwise each '|' separates and
    // empty parts are kept, so "A||B" gives A, an empty item and B.
    const QStringList parcalar = metin.isEmpty() ? QStringList() : metin.split(u'|');
    ArayuzdeCalistir([this, &parcalar] {
        // Clearing first means an answer replaces the earlier departments rather than extending
        // them; when there are no items, nothing is selected.
        comdepartman_->clear();
        comdepartman_->addItems(parcalar);
        if (comdepartman_->count() > 0)
            comdepartman_->setCurrentIndex(0);
    });
}

void TForm1::AcilisReklamGoster() {
    // Only a positive count opens them; a server that answers a negative number offers none.
    if (_acilisadet <= 0)
        return;
    IslemCagir(CaprazIslem::AcilisReklamGoster, *this);
}

void TForm1::G1Click() { close(); }

void TForm1::WebSitesi1Click() {
    // The search box gets the focus back with its text selected, so typing replaces the previous
    // query.
    QDesktopServices::openUrl(QUrl(UcNoktaAyarlari::Al().webSitesi));
    araedit_->selectAll();
    araedit_->setFocus();
}

void TForm1::changeEvent(QEvent* olay) {
    QMainWindow::changeEvent(olay);
    // Without this the window's first focusable widget, the menu button of the header, takes the
    // focus when the window comes up; the user starts by typing a part code.
    if (olay->type() == QEvent::ActivationChange && isActiveWindow() && !etkinlesti_) {
        // The flag limits this to the first activation; later activations leave the focus where
        // the user put it.
        etkinlesti_ = true;
        araedit_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TForm1::closeEvent(QCloseEvent* olay) {
    // Whatever the answer, the window itself never closes: "Evet" ends the process at once.
    olay->ignore();
    if (MesajSor(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), TMsgDlgType::mtConfirmation, mbYesNo,
                 TMsgDlgBtn::mbYes) == TMsgDlgBtn::mbYes)
        SurecBitir();
}

void TForm1::SayfaGoster(Sayfa s) {
    const int i = static_cast<int>(s);
    // A page hidden for this customer type is not brought up.
    if (!sPageControl1_->isTabVisible(i))
        return;
    sPageControl1_->setCurrentIndex(i);
}

// currentIndex is -1 when the control has no tabs, and qMax maps that to the first page.
Sayfa TForm1::AktifSayfa() const { return static_cast<Sayfa>(qMax(0, sPageControl1_->currentIndex())); }

QString TForm1::SekmeBasligi(Sayfa s) const { return sPageControl1_->tabText(static_cast<int>(s)); }

void TForm1::SekmeBasligiYaz(Sayfa s, const QString& baslik) {
    sPageControl1_->setTabText(static_cast<int>(s), baslik);
}

QAbstractButton* TForm1::SpeedButton2() { return SpeedButton2_; }
QAbstractButton* TForm1::SpeedButton1() { return SpeedButton1_; }

// A programmatic click emits the button's clicked signal, so it runs whatever handler is connected
// to it.
void TForm1::AraBas() { SpeedButton2_->click(); }
