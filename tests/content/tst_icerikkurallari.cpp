// The rules of the content subsystem without a window: file kinds, the saved file's name and how it
// is written, and the reading of a document reply as it arrives.
#include "BelgeKaydet.h"
#include "BelgeYanitCozucu.h"
#include "DosyaTuruBul.h"
#include "EHata.h"
#include "UzakHatalar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A BelgeIndir reply for `veri` as the server writes it, with `boy` announced.
QByteArray yanit(const QByteArray& veri, qint64 boy, const QByteArray& ad = "fiyat.xlsx") {
    // For veri "\x01\xff" and boy 2 this gives {"result":[2,"fiyat.xlsx",[1,255]]}. The cast to
    // uchar keeps a high byte at 255; a signed char would print it as negative.
    QByteArray j = "{\"result\":[" + QByteArray::number(boy) + ",\"" + ad + "\",[";
    for (qsizetype i = 0; i < veri.size(); ++i) {
        if (i)
            j += ',';
        j += QByteArray::number(static_cast<uchar>(veri[i]));
    }
    return j + "]]}";
}

QByteArray veriUret(int boy) {
    QByteArray v(boy, Qt::Uninitialized);
    for (int i = 0; i < boy; ++i)
        v[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return v;
}

QString dosyaOku(const QString& yol) {
    QFile f(yol);
    // An unreadable or missing file gives an empty string, which then compares unequal to the
    // expected content.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TstIcerikKurallari : public QObject {
    Q_OBJECT
private slots:
    void dosyaTuru_data();
    void dosyaTuru();
    void guvenliAd_data();
    void guvenliAd();
    void kaydetDegistirirBaglantiyiIzlemez();
    void parcalar_data();
    void parcalar();
    void bozukYanit_data();
    void bozukYanit();
};

void TstIcerikKurallari::dosyaTuru_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("tur");
    // Case does not matter ("Xlsx", "PNG"). Only the text after the last dot counts, a dot in a
    // folder part is ignored, and a trailing dot gives 0.
    QTest::newRow("fiyat.Xlsx") << "fiyat.Xlsx" << 6;
    QTest::newRow("resim.jpeg") << "resim.jpeg" << 0;
    QTest::newRow("no dot") << "BENIOKU" << 0;
    // As C++ text this is \\SRV\Belgeler\katalog.mdb, so a backslash path still yields its
    // extension.
    QTest::newRow("server path") << "\\\\SRV\\Belgeler\\katalog.mdb" << 1;
    QTest::newRow("last dot counts") << "rapor.pdf.docx" << 3;
    QTest::newRow("dot in folder only") << "C:\\a.b\\dosya" << 0;
    QTest::newRow("png") << "logo.PNG" << 2;
    QTest::newRow("pptx") << "sunum.pptx" << 5;
    QTest::newRow("pdf") << "form.pdf" << 4;
    QTest::newRow("dot alone") << "ad." << 0;
}

void TstIcerikKurallari::dosyaTuru() {
    QFETCH(QString, ad);
    QTEST(DosyaTuruBul(ad), "tur");
}

void TstIcerikKurallari::guvenliAd_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sonuc"); // empty: refused
    QTest::newRow("ordinary") << "fiyat listesi 2025.xlsx"
                              << "fiyat listesi 2025.xlsx";
    QTest::newRow("turkish") << "Şartname Ğİ.pdf"
                             << "Şartname Ğİ.pdf";
    QTest::newRow("climbing") << "../../.bashrc"
                              << ".bashrc";
    QTest::newRow("absolute") << "/etc/x"
                              << "x";
    QTest::newRow("sub folder") << "a/b.pdf"
                                << "b.pdf";
    QTest::newRow("windows path") << "..\\..\\Windows\\win.ini"
                                  << "win.ini";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("ends with separator") << "belgeler/"
                                         << "";
    QTest::newRow("ends with dot dot") << "a/.."
                                       << "";
    QTest::newRow("newline") << "fiyat\n.xlsx"
                             << "";
    // The explicit length of 7 keeps the embedded NUL; without it the literal would end at the
    // NUL.
    QTest::newRow("nul") << QString::fromUtf8("a\0b.pdf", 7) << "";
    QTest::newRow("escape") << "\x1b[31mx.pdf"
                            << "";
}

void TstIcerikKurallari::guvenliAd() {
    QFETCH(QString, ad);
    QFETCH(QString, sonuc);
    // An empty expected name means GuvenliBelgeAdi must throw EHata.
    if (sonuc.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(EHata, GuvenliBelgeAdi(ad));
        return;
    }
    QCOMPARE(GuvenliBelgeAdi(ad), sonuc);

    // Written, it lands in the folder under that name and nowhere else.
    QTemporaryDir kok;
    const QString masaustu = kok.filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(masaustu));
    const QString yol = BelgeyiKaydet(masaustu, ad, "icerik");
    QCOMPARE(yol, QDir(masaustu).filePath(sonuc));
    QCOMPARE(dosyaOku(yol), QStringLiteral("icerik"));
    // QDir::Hidden is included so that a written dotfile such as .bashrc shows up in the listing.
    // Exactly one entry in each folder proves nothing was written beside it.
    QCOMPARE(QDir(kok.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Desktop"});
    QCOMPARE(QDir(masaustu).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{sonuc});
}

void TstIcerikKurallari::kaydetDegistirirBaglantiyiIzlemez() {
    QTemporaryDir kok;
    const QString masaustu = kok.filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(masaustu));
    // A file of the same name is replaced.
    BelgeyiKaydet(masaustu, QStringLiteral("a.pdf"), "eski ve uzun icerik");
    // The short content must replace the longer one entirely, with no tail of the old file left
    // over.
    BelgeyiKaydet(masaustu, QStringLiteral("a.pdf"), "yeni");
    QCOMPARE(dosyaOku(QDir(masaustu).filePath(QStringLiteral("a.pdf"))), QStringLiteral("yeni"));

    // A link of that name pointing out of the desktop is replaced, its target left alone.
    const QString disari = kok.filePath(QStringLiteral("gizli.txt"));
    {
        QFile f(disari);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("dokunulmamali");
    }
    const QString bag = QDir(masaustu).filePath(QStringLiteral("b.pdf"));
    // A symbolic link named b.pdf is made, pointing at a file outside the desktop folder.
    QVERIFY(QFile::link(disari, bag));
    BelgeyiKaydet(masaustu, QStringLiteral("b.pdf"), "belge");
    QCOMPARE(dosyaOku(disari), QStringLiteral("dokunulmamali"));
    QVERIFY(!QFileInfo(bag).isSymLink());
    QCOMPARE(dosyaOku(bag), QStringLiteral("belge"));

    // A folder of that name cannot be replaced: an error, and no temporary file left behind.
    QVERIFY(QDir(masaustu).mkdir(QStringLiteral("c.pdf")));
    QVERIFY_THROWS_EXCEPTION(EHata, BelgeyiKaydet(masaustu, QStringLiteral("c.pdf"), "x"));
    // Exactly three entries means the failed save left no temporary file behind.
    QCOMPARE(QDir(masaustu).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"a.pdf", "b.pdf", "c.pdf"}));
}

void TstIcerikKurallari::parcalar_data() {
    QTest::addColumn<int>("boy");
    QTest::addColumn<int>("dilim"); // the reply arrives in pieces of this many bytes
    QTest::addColumn<QList<qint64>>("bildirimler");
    // A notification comes after each 8192 bytes and once at the end. For 20000 bytes that is
    // 8192, 16384 and 20000. An exact multiple, 16384, is reported again at the end. 100 bytes
    // gives only the end, and size 0 gives none.
    QTest::newRow("20000 at once") << 20000 << 0 << QList<qint64>{8192, 16384, 20000};
    QTest::newRow("20000 byte by byte") << 20000 << 1 << QList<qint64>{8192, 16384, 20000};
    QTest::newRow("exact multiple") << 16384 << 7 << QList<qint64>{8192, 16384, 16384};
    QTest::newRow("under a chunk") << 100 << 3 << QList<qint64>{100};
    QTest::newRow("empty with size 0") << 0 << 5 << QList<qint64>{};
}

void TstIcerikKurallari::parcalar() {
    QFETCH(int, boy);
    QFETCH(int, dilim);
    QFETCH(QList<qint64>, bildirimler);
    const QByteArray veri = veriUret(boy);
    QByteArray j = yanit(veri, boy);
    // Spaces and CR LF are put around the commas before the name, so the decoder must skip white
    // space between tokens.
    j.replace(",\"", " ,\r\n \""); // white space between tokens is allowed
    QList<qint64> alinan;
    QList<int> yuzdeler;
    BelgeYanitCozucu c([&](std::int64_t uzunluk, std::int64_t size) {
        alinan << uzunluk;
        // The integer percentage truncates: 8192×100/20000 gives 40, and 16384×100/20000 gives 81.
        yuzdeler << static_cast<int>(uzunluk * 100 / size);
    });
    // A dilim of 0 means the whole reply is fed in one call.
    const int adim = dilim == 0 ? j.size() : dilim;
    for (qsizetype i = 0; i < j.size(); i += adim)
        QVERIFY(c.Besle(j.constData() + i, static_cast<std::size_t>(qMin<qsizetype>(adim, j.size() - i))));
    c.Bitir();
    QCOMPARE(alinan, bildirimler);
    QCOMPARE(c.Boy(), boy);
    QCOMPARE(c.Adi(), QStringLiteral("fiyat.xlsx"));
    QCOMPARE(c.Tampon(), veri);
    if (boy == 20000)
        QCOMPARE(yuzdeler, (QList<int>{40, 81, 100}));
    if (boy == 16384)
        QCOMPARE(yuzdeler, (QList<int>{50, 100, 100}));
}

void TstIcerikKurallari::bozukYanit_data() {
    QTest::addColumn<QByteArray>("govde");
    // Each row breaks the reply shape in one way: wrong member, wrong types, bytes out of the 0 to
    // 255 range or written with a leading zero, extra or missing values, a duplicate member,
    // trailing text, truncation, or a control character in the name.
    QTest::newRow("not an object") << QByteArray("[1]");
    QTest::newRow("other member") << QByteArray(R"({"error":"x"})");
    QTest::newRow("size not a number") << QByteArray(R"({"result":["3","a",[1,2,3]]})");
    QTest::newRow("size with fraction") << QByteArray(R"({"result":[3.0,"a",[1,2,3]]})");
    QTest::newRow("name missing") << QByteArray(R"({"result":[3,[1,2,3]]})");
    QTest::newRow("byte over 255") << QByteArray(R"({"result":[3,"a",[1,256,3]]})");
    QTest::newRow("leading zero") << QByteArray(R"({"result":[3,"a",[1,02,3]]})");
    QTest::newRow("negative byte") << QByteArray(R"({"result":[3,"a",[1,-2,3]]})");
    QTest::newRow("trailing comma") << QByteArray(R"({"result":[3,"a",[1,2,3,]]})");
    QTest::newRow("extra value") << QByteArray(R"({"result":[3,"a",[1,2,3],4]})");
    QTest::newRow("second member") << QByteArray(R"({"result":[3,"a",[1,2,3]],"result":[]})");
    QTest::newRow("garbage after") << QByteArray(R"({"result":[3,"a",[1,2,3]]}x)");
    QTest::newRow("cut short") << QByteArray(R"({"result":[3,"a",[1,2)");
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("control character in name") << QByteArray("{\"result\":[3,\"a\x01\",[1,2,3]]}");
}

void TstIcerikKurallari::bozukYanit() {
    QFETCH(QByteArray, govde);
    BelgeYanitCozucu c;
    // Besle's result is not checked. Whatever it returns, Bitir must raise an EProtocolError whose
    // text starts with "BelgeIndir: ".
    c.Besle(govde.constData(), static_cast<std::size_t>(govde.size()));
    try {
        c.Bitir();
        QFAIL("accepted");
    } catch (const EProtocolError& e) {
        QVERIFY2(e.text().startsWith(QStringLiteral("BelgeIndir: ")), qPrintable(e.text()));
    }
}

QTEST_GUILESS_MAIN(TstIcerikKurallari)
#include "tst_icerikkurallari.moc"
