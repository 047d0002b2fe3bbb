#include "StokSatiriDegerleri.h"
#include "TParaAlani.h"
#include "Tstokayarinti.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {
// A part sold in packages of `adim`, opened with `acilis`; prices are exact in binary so that the
// expected totals need no rounding.
StokSatiriDegerleri paketli(int adim, int acilis, double kdvli = 2.5) {
    StokSatiriDegerleri d;
    d.barkod = QStringLiteral("TLM-FR100001");
    d.adi = QStringLiteral("FREN BALATASI ÖN");
    d.birimfiyat = kdvli;
    d.indtutar = kdvli;
    d.kdvdahiltutar = kdvli;
    d.kdvlifiyat = kdvli;
    d.adetAdim = adim;
    d.adetEnAz = adim;
    d.adetDeger = acilis;
    return d;
}

void tekerlek(QWidget* w, int aci) {
    const QPointF orta(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent olay(orta, w->mapToGlobal(orta), QPoint(), QPoint(0, aci), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &olay);
}

QPoint dugmeOrtasi(QSpinBox* a, QStyle::SubControl dugme) {
    QStyleOptionSpinBox o;
    o.initFrom(a);
    o.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    o.frame = a->hasFrame();
    o.buttonSymbols = a->buttonSymbols();
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return a->style()->subControlRect(QStyle::CC_SpinBox, &o, dugme, a).center();
}
} // namespace

// The stock line dialog on its own: how the quantity moves and what the totals and the price read.
class StokAyarintiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tstokayarinti> dlg;

    bool ac(const StokSatiriDegerleri& d) {
        dlg = std::make_unique<Tstokayarinti>();
        dlg->Doldur(d);
        dlg->show();
        return QTest::qWaitForWindowExposed(dlg.get());
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { dlg.reset(); }

    // Steps of the spin box snap like typed text and refresh "Tutar".
    void stepsSnapAndUpdateTheTotal_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("acilis");
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("Up on the step") << 6 << 6 << "Up" << 12;
        QTest::newRow("Up off the step") << 6 << 13 << "Up" << 18;
        QTest::newRow("Down off the step") << 6 << 13 << "Down" << 6;
        QTest::newRow("PageUp") << 6 << 13 << "PageUp" << 72;
        QTest::newRow("PageDown to the minimum") << 6 << 13 << "PageDown" << 6;
        QTest::newRow("wheel up") << 6 << 13 << "wheel+" << 18;
        QTest::newRow("wheel down") << 6 << 20 << "wheel-" << 12;
        QTest::newRow("stepBy 3") << 6 << 13 << "stepBy3" << 30;
        QTest::newRow("up button") << 6 << 13 << "upButton" << 18;
        QTest::newRow("down button") << 6 << 20 << "downButton" << 12;
        QTest::newRow("Up at the maximum") << 6 << 9996 << "Up" << 9996;
        QTest::newRow("Up below the package") << 6 << 4 << "Up" << 6;
        QTest::newRow("Down below the package") << 6 << 4 << "Down" << 6;
        QTest::newRow("wheel down below the package") << 6 << 4 << "wheel-" << 6;
        // Qt does not step over text that is no number, it only puts the value back.
        QTest::newRow("Up over cleared text") << 6 << 12 << "clear+Up" << 12;
    }
    void stepsSnapAndUpdateTheTotal() {
        QFETCH(int, adim);
        QFETCH(int, acilis);
        QFETCH(QString, eylem);
        QFETCH(int, beklenen);
        QVERIFY(ac(paketli(adim, acilis)));
        QSpinBox* a = dlg->adet;
        if (eylem == QLatin1String("Up"))
            QTest::keyClick(a, Qt::Key_Up);
        else if (eylem == QLatin1String("Down"))
            QTest::keyClick(a, Qt::Key_Down);
        else if (eylem == QLatin1String("PageUp"))
            QTest::keyClick(a, Qt::Key_PageUp);
        else if (eylem == QLatin1String("PageDown"))
            QTest::keyClick(a, Qt::Key_PageDown);
        else if (eylem == QLatin1String("wheel+"))
            tekerlek(a, 120);
        else if (eylem == QLatin1String("wheel-"))
            tekerlek(a, -120);
        else if (eylem == QLatin1String("stepBy3"))
            a->stepBy(3);
        else if (eylem == QLatin1String("upButton"))
            QTest::mouseClick(a, Qt::LeftButton, {}, dugmeOrtasi(a, QStyle::SC_SpinBoxUp));
        else if (eylem == QLatin1String("downButton"))
            QTest::mouseClick(a, Qt::LeftButton, {}, dugmeOrtasi(a, QStyle::SC_SpinBoxDown));
        else if (eylem == QLatin1String("clear+Up")) {
            a->selectAll();
            QTest::keyClick(a, Qt::Key_Backspace);
            QTest::keyClick(a, Qt::Key_Up);
        } else
            QFAIL("unknown action");
        QCOMPARE(a->value(), beklenen);
        QCOMPARE(a->text(), QString::number(beklenen));
        QCOMPARE(dlg->geneltutar->Deger(), beklenen * 2.5);
        // The next step starts from the snapped value.
        QTest::keyClick(a, Qt::Key_Up);
        QCOMPARE(a->value(), std::min(beklenen + adim, 10000 - 10000 % adim));
        QCOMPARE(dlg->geneltutar->Deger(), a->value() * 2.5);
    }

    // Typed text still goes through the rule keystroke by keystroke, and text that is no number yet
    // stays as typed until the box is left, which puts the last value back.
    void typingKeepsIntermediateText_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("acilis");
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tutarAdedi");
        QTest::addColumn<int>("ayrilinca");
        QTest::newRow("two digits, step 1") << 1 << 1 << QStringLiteral("25") << QStringLiteral("25") << 25 << 25;
        QTest::newRow("cleared") << 6 << 12 << QString() << QString() << 6 << 12;
        QTest::newRow("below the package, held line") << 6 << 4 << QStringLiteral("5") << QStringLiteral("6") << 6 << 6;
    }
    void typingKeepsIntermediateText() {
        QFETCH(int, adim);
        QFETCH(int, acilis);
        QFETCH(QString, tuslar);
        QFETCH(QString, metin);
        QFETCH(int, tutarAdedi);
        QFETCH(int, ayrilinca);
        QVERIFY(ac(paketli(adim, acilis)));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QVERIFY(dlg->adet->hasFocus());
        dlg->adet->selectAll();
        if (tuslar.isEmpty())
            QTest::keyClick(dlg->adet, Qt::Key_Backspace);
        else
            QTest::keyClicks(dlg->adet, tuslar);
        QCOMPARE(dlg->adet->text(), metin);
        QCOMPARE(dlg->geneltutar->Deger(), tutarAdedi * 2.5);
        dlg->ParcaliTus2->setFocus();
        QVERIFY(!dlg->adet->hasFocus());
        QCOMPARE(dlg->adet->text(), QString::number(ayrilinca));
        QCOMPARE(dlg->geneltutar->Deger(), ayrilinca * 2.5);
    }

    // A basket line opens with its own quantity, also below or off the package quantity, and an
    // unchanged confirmation gives that quantity back.
    void basketLineOpensWithItsQuantity_data() {
        QTest::addColumn<int>("miktar");
        QTest::newRow("below the package") << 4;
        QTest::newRow("off the step") << 13;
        QTest::newRow("on the step") << 12;
    }
    void basketLineOpensWithItsQuantity() {
        QFETCH(int, miktar);
        QVERIFY(ac(paketli(6, miktar)));
        QCOMPARE(dlg->adet->value(), miktar);
        QCOMPARE(dlg->adet->text(), QString::number(miktar));
        QCOMPARE(dlg->geneltutar->Deger(), miktar * 2.5);
        dlg->ParcaliTus1->click();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        int onaylanan = 0;
        QVERIFY(dlg->OnaylananAdet(onaylanan));
        QCOMPARE(onaylanan, miktar);
    }

    // Prices keep the decimals they came with; only the display has two.
    void exactPricesTravelAndCompute() {
        StokSatiriDegerleri d = paketli(6, 6, 12.3456);
        d.indtutar = 10.2881;
        QVERIFY(ac(d));
        QCOMPARE(dlg->birimfiyat->text(), QStringLiteral("12.35"));
        QCOMPARE(dlg->birimfiyat->Deger(), 12.3456);
        QCOMPARE(dlg->indtutar->Deger(), 10.2881);
        QCOMPARE(dlg->geneltutar->Deger(), 74.07); // 6 × 12.3456, not 6 × 12.35
        // A key released in a money field recomputes from the price with VAT of that field.
        QTest::keyClick(dlg->kdvdahiltutar, Qt::Key_End);
        QCOMPARE(dlg->geneltutar->Deger(), 74.07);
        QTest::keyClick(dlg->adet, Qt::Key_Up);
        QCOMPARE(dlg->geneltutar->Deger(), 148.15); // 12 × 12.3456
    }

    // What the user types replaces the exact price; moving about the field does not.
    void typedPriceReplacesTheExactValue_data() {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<double>("deger");
        QTest::newRow("nothing typed") << "" << 12.3456;
        QTest::newRow("new price") << "15.5" << 15.5;
        QTest::newRow("the shown text again") << "12.35" << 12.35;
    }
    void typedPriceReplacesTheExactValue() {
        QFETCH(QString, tuslar);
        QFETCH(double, deger);
        StokSatiriDegerleri d = paketli(1, 1, 12.3456);
        d.birimfiyatDuzenlenir = true;
        QVERIFY(ac(d));
        QTest::keyClick(dlg->birimfiyat, Qt::Key_End);
        if (!tuslar.isEmpty()) {
            dlg->birimfiyat->selectAll();
            QTest::keyClicks(dlg->birimfiyat, tuslar);
        }
        QCOMPARE(dlg->birimfiyat->Deger(), deger);
        // Written again, the field holds the exact value once more.
        dlg->birimfiyat->DegerYaz(7.0625);
        QCOMPARE(dlg->birimfiyat->Deger(), 7.0625);
    }
};

QTEST_MAIN(StokAyarintiTest)
#include "tst_stokayarinti.moc"
