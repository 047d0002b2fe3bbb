#pragma once
#include <QDate>
#include <QDialog>
#include <QVariant>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TClientDataSet;
class TGridView;
class TSQLConnection;
class TServerMethods1Client;
class TSonucBilgisi;

// "Cari Seçimi": staff and representatives find a customer account (by text or by the state of
// its basket and orders), see its details and take it into the sign-in record. The grid's menu
// fetches the server's PDF reports for an account and opens its open balances.
//
// The calls open `bag` directly; their errors go to the general error display and the dialog
// keeps its previous list.
class Tseccari : public QDialog {
    Q_OBJECT
public:
    explicit Tseccari(QWidget* sahip);

    // Set by the opener: its connection and its own sign-in record (selecting writes into it).
    TSQLConnection* bag = nullptr;
    TSonucBilgisi* bilgim = nullptr;

    // The counts on the state buttons, fetched once per opening by the opener (errors go on to it).
    void SepetSayisiYaz();
    void TusSonuclari();

    void CariAraListele();
    void DurumaGoreListele(int n);
    static QString AramaMetniDuzelt(const QString& metin);
    // Takes the focused account into `bilgim` and closes with OK.
    void CariSec();

    // The grid menu.
    void C1Click();                       // "Cari Özeti Göster"
    void B1Click();                       // "Bakiyelerini Göster"
    void CariAlSatTablosuSatcl1Click();   // "Cari Alış Satış Tablosu (Satıcılı)"
    void CariTopluAlacakVadeleri1Click(); // "Cari Toplu Alacak Vadeleri"
    // A server report saved as "rapor<raporno + carino>.pdf" in Documents and opened.
    void RaporAl(int raporno, int carino, const QString& saticiadi, const QDate& tarih1, const QDate& tarih2);

    TClientDataSet& CARILER() const { return *CARILER_; }
    TGridView* cxGrid1() const { return cxGrid1_; }
    QLineEdit* NEdit1() const { return NEdit1_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    QPushButton* Dugme(const char* ad) const;
    QLabel* Deger(const char* ad) const;
    QMenu* PopupMenu1() const { return PopupMenu1_; }

protected:
    void showEvent(QShowEvent* olay) override; // FormShow
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* dugmePaneliKur();
    QWidget* ayrintiPaneliKur();
    void menuKur();
    // Runs a list call and shows its rows: best fit, the first row focused.
    void listele(const std::function<void(TServerMethods1Client&)>& getir);
    void cxGrid1DBTableView1FocusedRecordChanged(int kayit);
    // The focused row's value of a field (null when no row is focused or the field is missing).
    QVariant satirDegeri(const char* alan) const;
    void aramaKutusunaDon();
    // Asks for one date or two (Ttarihsec); false when the dialog was not closed with "Seç".
    bool tarihSor(bool ikiTarih, QDate& tarih1, QDate& tarih2);

    TClientDataSet* CARILER_;
    TGridView* cxGrid1_ = nullptr;
    QLineEdit* NEdit1_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
};
