// The message dialog (captions, order, focus, answers), its test hook, the general error display,
// the connection message and the process end hook.
#include "ArkaPlandaCalistir.h"
#include "BaglantiMesaji.h"
#include "EHata.h"
#include "MesajKaydedici.h"
#include "MesajSor.h"
#include "SapphireKamri.h"
#include "SurecBitir.h"
#include "TUygulama.h"
#include "TestOrtami.h"
#include "UzakHatalar.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

#include <stdexcept>

// These declarations let QtTest data columns and QFETCH carry the dialog enum and flag types.
Q_DECLARE_METATYPE(TMsgDlgType)
Q_DECLARE_METATYPE(TMsgDlgBtn)
Q_DECLARE_METATYPE(TMsgDlgButtons)

namespace {
// The dialog's buttons left to right.
QList<QAbstractButton*> soldanSaga(QMessageBox& d) {
    // buttons() gives no screen order, so the buttons are sorted by their global x position.
    QList<QAbstractButton*> l = d.buttons();
    std::sort(l.begin(), l.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return l;
}

// Clicks the button with this caption in the modal dialog that is open next.
void sonrakiDiyalogdaTikla(const QString& baslik) {
    // The zero-delay timer fires only once an event loop spins, which here means inside the modal
    // dialog the caller opens next. QTRY_VERIFY waits until that dialog is the active modal
    // widget. A failing check inside the lambda only returns from the lambda.
    QTimer::singleShot(0, [baslik] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(d);
        for (QAbstractButton* b : d->buttons())
            if (b->text() == baslik) {
                b->click();
                return;
            }
        // This line is reached only when no button has exactly this caption.
        QFAIL("button not found");
    });
}

// Each kind of error the general display tells apart; anything else thrown is the last kind.
[[noreturn]] void hataFirlat(int tur, const QString& metin) {
    // Values 0, 1 and 2 throw EHata, EServerError and std::runtime_error carrying the text. Any
    // other value throws a plain int, which carries no message.
    if (tur == 0)
        throw EHata(metin);
    if (tur == 1)
        throw EServerError(metin);
    if (tur == 2)
        throw std::runtime_error(metin.toStdString());
    throw 42;
}
} // namespace

class TstMesajSor : public QObject {
    Q_OBJECT
private slots:
    // The message font size is set once for the whole class; basliklarVeOdak checks it as 15.
    void initTestCase() { MesajYaziBoyutuAyarla(15); }
    void basliklarVeOdak_data();
    void basliklarVeOdak();
    void diyalogBasliklari_data();
    void diyalogBasliklari();
    void gercekDiyalogCevabi_data();
    void gercekDiyalogCevabi();
    void kaydediciKaydederVeCevaplar();
    void kaydediciDegistirilince();
    void isParcacigindanCagri();
    void genelHataGosterimi_data();
    void genelHataGosterimi();
    void arkaPlanHatasiGosterilir();
    void baglantiMesaji();
    void surecBitirmeKancasi();
};

// Each row gives the button set, the requested default, the expected captions, and the caption
// that must be both default and focused. When the requested default is not in the set, "Evet" gets
// it.
void TstMesajSor::basliklarVeOdak_data() {
    QTest::addColumn<TMsgDlgButtons>("dugmeler");
    QTest::addColumn<TMsgDlgBtn>("varsayilan");
    QTest::addColumn<QStringList>("basliklar");
    QTest::addColumn<QString>("odak");
    QTest::newRow("OK alone") << mbOKOnly << TMsgDlgBtn::mbOK << QStringList{"Tamam"} << "Tamam";
    QTest::newRow("Yes/No, No focused") << mbYesNo << TMsgDlgBtn::mbNo << QStringList{"Evet", "Hayır"} << "Hayır";
    QTest::newRow("Yes/No, Yes focused") << mbYesNo << TMsgDlgBtn::mbYes << QStringList{"Evet", "Hayır"} << "Evet";
    QTest::newRow("default not in the set") << mbYesNo << TMsgDlgBtn::mbOK << QStringList{"Evet", "Hayır"} << "Evet";
    QTest::newRow("every caption of the table")
        << TMsgDlgButtons{TMsgDlgBtn::mbHelp,  TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbRetry,
                          TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbOK}
        << TMsgDlgBtn::mbCancel << QStringList{"Tamam", "Vazgeç", "İptal", "Tekrar", "Atla", "Yardım"} << "Vazgeç";
}

void TstMesajSor::basliklarVeOdak() {
    QFETCH(TMsgDlgButtons, dugmeler);
    QFETCH(TMsgDlgBtn, varsayilan);
    QFETCH(QStringList, basliklar);
    QFETCH(QString, odak);
    // The dialog is built without exec, so the test can inspect it and hide it without any click.
    auto d = MesajDiyaloguOlustur(QStringLiteral("Sepetteki satır silinsin mi ?"), TMsgDlgType::mtConfirmation,
                                  dugmeler, varsayilan);
    d->show();
    // Buttons get their screen positions and focus only once the window is exposed, so the order
    // and focus checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QStringList gercek;
    for (QAbstractButton* b : d->buttons())
        gercek << b->text();
    // Both lists are sorted so that only the set of captions is compared; left-to-right order is
    // checked separately for Yes/No.
    std::sort(gercek.begin(), gercek.end());
    QStringList beklenen = basliklar;
    std::sort(beklenen.begin(), beklenen.end());
    QCOMPARE(gercek, beklenen);
    if (dugmeler == mbYesNo) {
        const auto sira = soldanSaga(*d);
        QCOMPARE(sira.at(0)->text(), QStringLiteral("Evet"));
        QCOMPARE(sira.at(1)->text(), QStringLiteral("Hayır"));
    }
    QVERIFY(d->defaultButton());
    QCOMPARE(d->defaultButton()->text(), odak);
    // Focus may arrive after the show event, so it is polled.
    QTRY_VERIFY(d->focusWidget() != nullptr);
    QCOMPARE(qobject_cast<QAbstractButton*>(d->focusWidget())->text(), odak);
    QCOMPARE(d->font().pointSize(), 15);
    d->hide();
}

void TstMesajSor::diyalogBasliklari_data() {
    QTest::addColumn<TMsgDlgType>("tip");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("simge");
    QTest::newRow("warning") << TMsgDlgType::mtWarning << "Uyarı" << int(QMessageBox::Warning);
    QTest::newRow("error") << TMsgDlgType::mtError << "Hata" << int(QMessageBox::Critical);
    QTest::newRow("information") << TMsgDlgType::mtInformation << "Bilgi" << int(QMessageBox::Information);
    QTest::newRow("confirmation") << TMsgDlgType::mtConfirmation << "Soru" << int(QMessageBox::Question);
    QTest::newRow("custom") << TMsgDlgType::mtCustom << "Telmira Otomotiv B2B" << int(QMessageBox::NoIcon);
}

void TstMesajSor::diyalogBasliklari() {
    // A custom-type dialog takes the application display name as its title, so the name must be
    // set before the dialog is built.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Telmira Otomotiv B2B"));
    QFETCH(TMsgDlgType, tip);
    auto d = MesajDiyaloguOlustur(QStringLiteral("metin"), tip, mbOKOnly, TMsgDlgBtn::mbOK);
    QTEST(d->windowTitle(), "baslik");
    QTEST(int(d->icon()), "simge");
    QCOMPARE(d->text(), QStringLiteral("metin"));
}

// Escape must answer No on Yes/No and OK on OK alone, even though mbYes is passed as the focused
// button.
void TstMesajSor::gercekDiyalogCevabi_data() {
    QTest::addColumn<TMsgDlgButtons>("dugmeler");
    QTest::addColumn<QString>("tikla"); // empty: Escape
    QTest::addColumn<TMsgDlgBtn>("cevap");
    QTest::newRow("Evet") << mbYesNo << "Evet" << TMsgDlgBtn::mbYes;
    QTest::newRow("Hayır") << mbYesNo << "Hayır" << TMsgDlgBtn::mbNo;
    QTest::newRow("Escape on Yes/No answers No") << mbYesNo << "" << TMsgDlgBtn::mbNo;
    QTest::newRow("Tamam") << mbOKOnly << "Tamam" << TMsgDlgBtn::mbOK;
    QTest::newRow("Escape on OK answers OK") << mbOKOnly << "" << TMsgDlgBtn::mbOK;
}

void TstMesajSor::gercekDiyalogCevabi() {
    QFETCH(TMsgDlgButtons, dugmeler);
    QFETCH(QString, tikla);
    // The click or Escape is scheduled before MesajSor because MesajSor blocks in the dialog until
    // it is answered.
    if (tikla.isEmpty())
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
    else
        sonrakiDiyalogdaTikla(tikla);
    QTEST(MesajSor(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), TMsgDlgType::mtConfirmation, dugmeler,
                   TMsgDlgBtn::mbYes),
          "cevap");
}

void TstMesajSor::kaydediciKaydederVeCevaplar() {
    // While a MesajKaydedici lives, no dialog appears. Each call is recorded with its text, type,
    // buttons, focus and caption, and is answered from the preset queue in order.
    MesajKaydedici k;
    k.CevapEkle(TMsgDlgBtn::mbNo);
    QCOMPARE(MesajSor(QStringLiteral("Sepet boşaltılsın mı ?"), TMsgDlgType::mtConfirmation, mbYesNo, TMsgDlgBtn::mbNo),
             TMsgDlgBtn::mbNo);
    // Out of preset answers: the focused button.
    QCOMPARE(MesajSor(QStringLiteral("Devam ?"), TMsgDlgType::mtConfirmation, mbYesNo, TMsgDlgBtn::mbYes),
             TMsgDlgBtn::mbYes);
    QCOMPARE(MesajSor(QStringLiteral("Kaydedildi"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK),
             TMsgDlgBtn::mbOK);
    // All three calls are recorded, including the two answered from the focused button.
    QCOMPARE(k.Kayitlar().size(), 3);
    const MesajKaydi& ilk = k.Kayitlar().first();
    QCOMPARE(ilk.metin, QStringLiteral("Sepet boşaltılsın mı ?"));
    QCOMPARE(ilk.tip, TMsgDlgType::mtConfirmation);
    QCOMPARE(ilk.dugmeler, mbYesNo);
    QCOMPARE(ilk.odak, TMsgDlgBtn::mbNo);
    QCOMPARE(ilk.baslik, QStringLiteral("Soru"));
    QCOMPARE(k.Kayitlar().at(2).baslik, QStringLiteral("Bilgi"));
    // No visible message box may remain, which shows that nothing was actually put on screen.
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                         [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }));
}

void TstMesajSor::kaydediciDegistirilince() {
    // A test replaces its recorder: the new one is made before the old one goes, and must still
    // take the messages (else a real dialog would wait for a click).
    auto k = std::make_unique<MesajKaydedici>();
    // The second recorder is built while the first still exists, and the first is destroyed only
    // afterwards.
    k = std::make_unique<MesajKaydedici>();
    k->CevapEkle(TMsgDlgBtn::mbNo);
    QCOMPARE(MesajSor(QStringLiteral("Devam ?"), TMsgDlgType::mtConfirmation, mbYesNo, TMsgDlgBtn::mbYes),
             TMsgDlgBtn::mbNo);
    QCOMPARE(k->Metinler(), QStringList{QStringLiteral("Devam ?")});
    {
        // Nested: the inner one records while it lives, then the outer one again.
        MesajKaydedici ic;
        MesajSor(QStringLiteral("İç"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
        QCOMPARE(ic.Metinler(), QStringList{QStringLiteral("İç")});
    }
    // Once the inner recorder is gone, messages go back to k.
    MesajSor(QStringLiteral("Dış"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
    QCOMPARE(k->Metinler(), (QStringList{QStringLiteral("Devam ?"), QStringLiteral("Dış")}));
}

void TstMesajSor::isParcacigindanCagri() {
    // A worker's message is shown on the interface thread; the worker waits for the answer.
    MesajKaydedici k;
    k.CevapEkle(TMsgDlgBtn::mbNo);
    QThread* arayuz = QThread::currentThread();
    QThread* gosterilen = nullptr;
    // GeldigindeCalistir runs this callback as each message arrives; here it notes which thread
    // handles the message.
    k.GeldigindeCalistir([&](const MesajKaydi&) { gosterilen = QThread::currentThread(); });
    QFuture<TMsgDlgBtn> f = QtConcurrent::run(
        [] { return MesajSor(QStringLiteral("İşçi"), TMsgDlgType::mtConfirmation, mbYesNo, TMsgDlgBtn::mbYes); });
    // Polling keeps this thread's event loop running, so the worker's message can be handled here
    // while the worker waits.
    QTRY_VERIFY(f.isFinished());
    QCOMPARE(f.result(), TMsgDlgBtn::mbNo);
    QCOMPARE(gosterilen, arayuz);
}

// For the first three kinds the shown text is the exception's own message; for a thrown int it is
// a fixed sentence.
void TstMesajSor::genelHataGosterimi_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("metin");
    QTest::newRow("EHata") << 0 << "Stok kartı bulunamadı";
    QTest::newRow("server error") << 1 << "Sunucu: kayıt kilitli";
    QTest::newRow("std::exception") << 2 << "bad thing";
    QTest::newRow("anything else") << 3 << "Beklenmeyen bir hata oluştu.";
}

void TstMesajSor::genelHataGosterimi() {
    QFETCH(int, tur);
    QFETCH(QString, metin);
    MesajKaydedici k;
    bool atiyor = false;
    bool sonrakiCalisti = false;
    // The error is shown as it leaves its handler, before the program goes on with the next event.
    bool gosterilirkenAtiyordu = false;
    bool gosterilirkenSonrakiCalismisti = true;
    // The callback takes a snapshot of both flags at the moment the error message is recorded.
    k.GeldigindeCalistir([&](const MesajKaydi&) {
        gosterilirkenAtiyordu = atiyor;
        gosterilirkenSonrakiCalismisti = sonrakiCalisti;
    });
    QObject baglam;
    // Both queued calls run in order from the event loop. The first throws out of its handler, and
    // the general error display must catch it so that the second still runs.
    QMetaObject::invokeMethod(
        &baglam,
        [&] {
            atiyor = true;
            hataFirlat(tur, metin);
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &baglam, [&] { sonrakiCalisti = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(sonrakiCalisti); // the program goes on
    QCOMPARE(k.Kayitlar().size(), 1);
    QVERIFY(gosterilirkenAtiyordu);
    // The snapshot shows the error was recorded before the second queued call ran.
    QVERIFY(!gosterilirkenSonrakiCalismisti);
    QCOMPARE(k.Kayitlar().first().metin, metin);
    QCOMPARE(k.Kayitlar().first().tip, TMsgDlgType::mtError);
    QCOMPARE(k.Kayitlar().first().dugmeler, mbOKOnly);
}

void TstMesajSor::arkaPlanHatasiGosterilir() {
    // An error escaping background work: the continuation still runs, then the error is shown.
    MesajKaydedici k;
    QObject baglam;
    bool devamEtti = false;
    // The work throws a connection error; the continuation must still run, and the error's text
    // must reach the recorder.
    ArkaPlandaCalistir(
        &baglam, [] { throw EConnectionError(QStringLiteral("Bağlantı koptu")); }, [&] { devamEtti = true; });
    QTRY_COMPARE(k.Kayitlar().size(), 1);
    QVERIFY(devamEtti);
    QCOMPARE(k.Kayitlar().first().metin, QStringLiteral("Bağlantı koptu"));
}

void TstMesajSor::baglantiMesaji() {
    MesajKaydedici k;
    // BaglantiMesajiGoster is called off the main thread; the recorder must still get one error
    // message with only an OK button, focused.
    QFuture<void> f = QtConcurrent::run([] { BaglantiMesajiGoster(); });
    QTRY_VERIFY(f.isFinished());
    QCOMPARE(k.Kayitlar().size(), 1);
    const MesajKaydi& m = k.Kayitlar().first();
    QCOMPARE(m.metin, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    QCOMPARE(m.tip, TMsgDlgType::mtError);
    QCOMPARE(m.dugmeler, mbOKOnly);
    QCOMPARE(m.odak, TMsgDlgBtn::mbOK);
}

void TstMesajSor::surecBitirmeKancasi() {
    int sayi = 0;
    // SurecBitir must run the hook on each call and return, so two calls count 2. The hook is
    // reset afterwards because it captures the local sayi.
    SurecBitirmeKancasiAyarla([&] { ++sayi; });
    SurecBitir();
    SurecBitir();
    QCOMPARE(sayi, 2);
    SurecBitirmeKancasiAyarla({});
}

TELMIRA_KABUK_TESTI(TstMesajSor)
#include "tst_mesajsor.moc"
