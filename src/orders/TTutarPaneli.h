#pragma once
#include <QWidget>

class QLabel;
struct SepetToplamlari;

// The five totals with their captions, one under the other: "Toplam:" (`aratoplaml`), "İndirim
// Toplam:" (`indiriml`), "Ara Toplam:" (`nettutarl`), "Vergi:" (`vergil`) and "Genel Toplam:"
// (`geneltoplaml`, bold). The basket, the order detail and the balances show their totals in it.
class TTutarPaneli : public QWidget {
    Q_OBJECT
public:
    explicit TTutarPaneli(QWidget* ebeveyn);

    // The basket's form: every value "#,###,##0.00".
    void SepetYaz(const SepetToplamlari& t);
    // An order's form: the grand total with at least two integer digits.
    void SiparisYaz(const SepetToplamlari& t);

    QLabel* aratoplaml() const { return aratoplaml_; }
    QLabel* indiriml() const { return indiriml_; }
    QLabel* nettutarl() const { return nettutarl_; }
    QLabel* vergil() const { return vergil_; }
    QLabel* geneltoplaml() const { return geneltoplaml_; }
    QLabel* Label6() const { return Label6_; } // "Vergi:"

private:
    QLabel* aratoplaml_ = nullptr;
    QLabel* indiriml_ = nullptr;
    QLabel* nettutarl_ = nullptr;
    QLabel* vergil_ = nullptr;
    QLabel* geneltoplaml_ = nullptr;
    QLabel* Label6_ = nullptr;
};
