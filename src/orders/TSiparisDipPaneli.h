#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSiparisDipAyrinti;
class TTutarPaneli;
struct SepetToplamlari;

// The bottom panel of the order detail and of the balances: "Sipariş Bilgileri" (state, delivery,
// shipping, cargo, who ordered), the dealer's message and the distributor's note side by side, the
// "Tutar" group, and "Kapat" / "Excel Kaydet" stacked on the right.
class TSiparisDipPaneli : public QWidget {
    Q_OBJECT
public:
    explicit TSiparisDipPaneli(QWidget* ebeveyn);

    // The footer record in the labels and memos; with `saticiNotu` a seller note that is not blank
    // is appended to `_bizim` under a line of 22 dashes.
    void DipBilgiYaz(const TSiparisDipAyrinti& asagi, bool saticiNotu);
    void ToplamYaz(const SepetToplamlari& t);

    QLabel* _sipdurun() const { return _sipdurun_; }
    QLabel* _teslimcinsi() const { return _teslimcinsi_; }
    QLabel* _kargocinsi() const { return _kargocinsi_; }
    QLabel* _kargo() const { return _kargo_; }
    QLabel* _veren() const { return _veren_; }
    QPlainTextEdit* _sizin() const { return _sizin_; }
    QPlainTextEdit* _bizim() const { return _bizim_; }
    TTutarPaneli* Tutar() const { return tutar_; }
    QPushButton* Button1() const { return Button1_; }
    QPushButton* Button2() const { return Button2_; }

    // What "Siparişi Alanın Notu:" shows for a distributor's note and a seller note.
    static QString BizimNotu(const QString& bizimMesaj, const QString& saticiNotu);

private:
    QLabel* _sipdurun_ = nullptr;
    QLabel* _teslimcinsi_ = nullptr;
    QLabel* _kargocinsi_ = nullptr;
    QLabel* _kargo_ = nullptr;
    QLabel* _veren_ = nullptr;
    QPlainTextEdit* _sizin_ = nullptr;
    QPlainTextEdit* _bizim_ = nullptr;
    TTutarPaneli* tutar_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* Button2_ = nullptr;
};
