#pragma once
#include <QWidget>

// The strip that explains the stock status icons: "Durum Açıklaması:" and each icon with its
// caption ("Stok mevcut", "Telefon Açınız", …). The main window and the balances show it.
class TDurumSeridi : public QWidget {
    Q_OBJECT
public:
    TDurumSeridi(QWidget* ebeveyn, int yukseklik);
};
