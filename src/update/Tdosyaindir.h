#pragma once
#include <QDialog>

#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class TSQLConnection;
struct IndirmeDurumu;

// "Dosya İndir": downloads the current installer from the update site into the local application
// data folder, starts it with "/silent" and ends the program so that the installer can replace it.
// It never hands control back: the program ends after the start or after a download error.
class Tdosyaindir : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIstemciSurumu = 5;

    // Yeni: the text with the server's and the client's version.
    Tdosyaindir(QWidget* sahip, int version);
    ~Tdosyaindir() override;

    // The local application-data folder + "/OrvakSetup.exe".
    static QString KurulumDosyasi();
    // The update site + "/exe/OrvakSetup.exe".
    static QString KurulumAdresi();
    // "Bilgi: %50,00  İndirilen: 1,25/2,50 Mb" in the current locale (toplam > 0).
    static QString IlerlemeMetni(std::int64_t alinan, std::int64_t toplam);

    // FormActivate: the download, once per dialog.
    void IndirmeyiBaslat();
    // Starts the installer with "/silent" and ends the program.
    void KurulumuBaslat(const QString& yol);

    QLabel* sLabel1;
    QLabel* bilgi;
    QProgressBar* ProgressBar1;
    bool basladi = false;
    TSQLConnection* bag = nullptr; // set by the login; the download does not use it

protected:
    bool event(QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

public slots:
    void reject() override;

private:
    void ilerlemeGoster();
    void hataVer(const QString& metin);
    void bitir();

    std::shared_ptr<IndirmeDurumu> durum_;
    QTimer* ilerlemeZamanlayici_;
};
