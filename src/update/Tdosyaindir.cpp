#include "Tdosyaindir.h"

#include "AdliDenetim.h"
#include "ArkaPlandaCalistir.h"
#include "DesktopServices.h"
#include "FormatFloat.h"
#include "KurulumIndir.h"
#include "MesajSor.h"
#include "SurecBitir.h"
#include "UcNoktaAyarlari.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

Tdosyaindir::Tdosyaindir(QWidget* sahip, int version)
    : QDialog(sahip), durum_(std::make_shared<IndirmeDurumu>()), ilerlemeZamanlayici_(new QTimer(this)) {
    setObjectName(QStringLiteral("dosyaindir"));
    setWindowTitle(QStringLiteral("Dosya İndir"));
    // A small window without a close box: it ends with the program.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(480, 270);
    auto* dikey = new QVBoxLayout(this);
    sLabel1 = Adli<QLabel>(this, "sLabel1");
    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    QFont buyuk = sLabel1->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.3);
    sLabel1->setFont(buyuk);
    sLabel1->setText(QStringLiteral("Telmira Otomotiv B2B Programının\r\nYeni versiyonu indirilecektir\r\nLütfen "
                                    "Bekleyiniz...!\r\nVersion: ") +
                     QString::number(version) + u'-' + QString::number(kIstemciSurumu));
    dikey->addWidget(sLabel1, 1);
    bilgi = Adli<QLabel>(this, "bilgi", QStringLiteral("bilgi"));
    QFont kalin = bilgi->font();
    kalin.setBold(true);
    bilgi->setFont(kalin);
    dikey->addWidget(bilgi);
    ProgressBar1 = Adli<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    dikey->addWidget(ProgressBar1);
    ilerlemeZamanlayici_->setInterval(50);
    connect(ilerlemeZamanlayici_, &QTimer::timeout, this, &Tdosyaindir::ilerlemeGoster);
}

Tdosyaindir::~Tdosyaindir() = default;

QString Tdosyaindir::KurulumDosyasi() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("OrvakSetup.exe"));
}

QString Tdosyaindir::KurulumAdresi() {
    return UcNoktaAyarlari::Al().guncellemeSitesi + QStringLiteral("/exe/OrvakSetup.exe");
}

QString Tdosyaindir::IlerlemeMetni(std::int64_t alinan, std::int64_t toplam) {
    const double yuzde = double(alinan) / double(toplam) * 100.0;
    const auto mb = [](std::int64_t bayt) { return FormatFloat(QStringLiteral("0.00"), double(bayt) / 1024 / 1024); };
    return QStringLiteral("Bilgi: %") + FormatFloat(QStringLiteral("0.00"), yuzde) + QStringLiteral("  İndirilen: ") +
           mb(alinan) + u'/' + mb(toplam) + QStringLiteral(" Mb");
}

bool Tdosyaindir::event(QEvent* olay) {
    if (olay->type() == QEvent::WindowActivate)
        IndirmeyiBaslat();
    return QDialog::event(olay);
}

void Tdosyaindir::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (const QScreen* ekran = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
    // A desktop that never activates the window still gets its download.
    QTimer::singleShot(0, this, &Tdosyaindir::IndirmeyiBaslat);
}

void Tdosyaindir::IndirmeyiBaslat() {
    if (basladi)
        return;
    basladi = true;
    const QString yol = KurulumDosyasi();
    if (QFileInfo::exists(yol) && !QFile::remove(yol)) {
        hataVer(QStringLiteral("Eski kurulum dosyası silinemedi: ") + QDir::toNativeSeparators(yol));
        return;
    }
    // The transfer runs on a worker instead of blocking this thread; the window repaints meanwhile
    // without a nested event loop, and the text follows the bytes through the shared counters.
    const QByteArray adres = KurulumAdresi().toUtf8();
    std::shared_ptr<IndirmeDurumu> durum = durum_;
    ilerlemeZamanlayici_->start();
    ArkaPlandaCalistir<IndirilenKurulum>(
        this, [adres, durum] { return KurulumIndir(adres, *durum); },
        [this, yol](ArkaPlanSonucu<IndirilenKurulum>& s) {
            ilerlemeZamanlayici_->stop();
            ilerlemeGoster();
            if (!s.Basarili()) {
                hataVer(s.HataMetni()); // the partly received body is not written
                return;
            }
            const IndirilenKurulum& k = s.Deger();
            // Deliberate change: only a complete installer is run. An error page (404, 500, …) or an
            // empty body written and started would report a failed update as done.
            if (k.durum != 200) {
                hataVer(QStringLiteral("HTTP %1").arg(k.durum));
                return;
            }
            if (k.govde.empty()) {
                hataVer(QStringLiteral("İndirilen dosya boş."));
                return;
            }
            QDir().mkpath(QFileInfo(yol).absolutePath());
            QSaveFile dosya(yol);
            if (!dosya.open(QIODevice::WriteOnly) ||
                dosya.write(k.govde.data(), qint64(k.govde.size())) != qint64(k.govde.size()) || !dosya.commit()) {
                // QSaveFile leaves nothing behind under the installer's name.
                hataVer(QStringLiteral("Dosya yazılamadı: ") + QDir::toNativeSeparators(yol) + QStringLiteral(" (") +
                        dosya.errorString() + u')');
                return;
            }
            QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
            KurulumuBaslat(yol);
        });
}

void Tdosyaindir::ilerlemeGoster() {
    const std::int64_t toplam = durum_->toplam.load();
    const std::int64_t alinan = durum_->alinan.load();
    if (toplam <= 0)
        return;
    bilgi->setText(IlerlemeMetni(alinan, toplam));
    // The bar counts bytes while they fit its range, KiB beyond it.
    const int bolen = toplam > INT_MAX ? 1024 : 1;
    ProgressBar1->setMaximum(int(toplam / bolen));
    ProgressBar1->setValue(int(std::min(alinan, toplam) / bolen));
}

void Tdosyaindir::KurulumuBaslat(const QString& yol) {
    // When the system cannot start it nothing more is shown: the program ends all the same.
    DesktopServices::startProgram(yol, {QStringLiteral("/silent")});
    bitir();
}

void Tdosyaindir::hataVer(const QString& metin) {
    MesajSor(QStringLiteral("Hata Oluştu !\r\nHata: ") + metin, TMsgDlgType::mtError, mbOKOnly, TMsgDlgBtn::mbOK);
    bitir();
}

void Tdosyaindir::bitir() {
    SurecBitir();
    // Only under a test's process-end hook does the program get here: the login then goes on.
    done(QDialog::Rejected);
}

void Tdosyaindir::reject() {}

void Tdosyaindir::closeEvent(QCloseEvent* olay) { olay->ignore(); }
