// Pure rules of the shell: caption split, rounding, address encoding, money format, table tests,
// customer-type rules, browser lookup, the settings file.
#include "IkiHaneYuvarla.h"
#include "Klasorler.h"
#include "MusteriTipiKurallari.h"
#include "SapphireKamri.h"
#include "SekmeBasligiAyir.h"
#include "TClientDataSet.h"
#include "TIniFile.h"
#include "TUygulama.h"
#include "TabloYardimcilari.h"
#include "TarayiciYardimcilari.h"
#include "TestOrtami.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

class TstKabukKurallari : public QObject {
    Q_OBJECT
private slots:
    void sekmeBasligiAyir_data();
    void sekmeBasligiAyir();
    void ikiHaneYuvarla_data();
    void ikiHaneYuvarla();
    void ikiHaneYuvarlaSifirIsaretsiz();
    void urlKodla_data();
    void urlKodla();
    void alanBicimleTurkce_data();
    void alanBicimleTurkce();
    void alanBicimleYalnizCiftDuyarlik();
    void secimVarmi_data();
    void secimVarmi();
    void musteriTipiKurallari_data();
    void musteriTipiKurallari();
    void chromeKullaniciKurulumu();
    void ayarKlasoru();
    void iniOkuma_data();
    void iniOkuma();
    void iniYazmaKorurVeKilitler();
};

// Each row pairs a tab caption with the count and title the splitter must return. Text before the
// first '=' counts only when it parses as a whole number that fits; an empty prefix, "2,5", "abc"
// or an eleven-digit value all give count 0, and the title after the '=' is still kept.
void TstKabukKurallari::sekmeBasligiAyir_data() {
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("sayi");
    QTest::addColumn<QString>("metin");
    QTest::newRow("no count") << "Stok Listesi" << 0 << "Stok Listesi";
    QTest::newRow("count 0") << "0=Sepet" << 0 << "Sepet";
    QTest::newRow("count 7") << "7=Sepet" << 7 << "Sepet";
    QTest::newRow("loader caption") << "25=Stok Listesi" << 25 << "Stok Listesi";
    // Only the first '=' splits, so "3=a=b" gives count 3 and title "a=b".
    QTest::newRow("first = splits") << "3=a=b" << 3 << "a=b";
    QTest::newRow("empty count") << "=Sepet" << 0 << "Sepet";
    QTest::newRow("fraction is no count") << "2,5=Bakiyeler" << 0 << "Bakiyeler";
    QTest::newRow("text is no count") << "abc=Duyurular" << 0 << "Duyurular";
    QTest::newRow("too big is no count") << "99999999999=Yeni" << 0 << "Yeni";
    // 150 'x' characters after "1=" come back as exactly 100, so the title is cut to its first 100
    // characters.
    QTest::newRow("title kept to 100") << (QStringLiteral("1=") + QString(150, u'x')) << 1 << QString(100, u'x');
    QTest::newRow("empty") << "" << 0 << "";
}

// QTEST compares each TSonuc field with the column of the same name in the current row.
void TstKabukKurallari::sekmeBasligiAyir() {
    QFETCH(QString, baslik);
    const TSonuc s = SekmeBasligiAyir(baslik);
    QTEST(s.sayi, "sayi");
    QTEST(s.baslik, "metin");
}

// Expected values are rounding to two decimals with ties away from zero, applied to the value the
// double actually holds. 2.675 and 1.005 are stored just below the tie and round down; 99.995,
// 0.005 and 1234567.895 are stored just above it and round up.
void TstKabukKurallari::ikiHaneYuvarla_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<double>("beklenen");
    QTest::newRow("exact tie up") << 0.125 << 0.13;
    QTest::newRow("exact tie away from zero") << -0.125 << -0.13;
    QTest::newRow("2.675 is held below the tie") << 2.675 << 2.67;
    QTest::newRow("1.005 is held below the tie") << 1.005 << 1.0;
    // 99.995 rounds up to 100.00, so the carry into the integer part is exercised.
    QTest::newRow("99.995 held above the tie carries") << 99.995 << 100.0;
    QTest::newRow("0.005 held above the tie") << 0.005 << 0.01;
    QTest::newRow("large value above the tie") << 1234567.895 << 1234567.9;
    QTest::newRow("small goes to zero") << 0.004 << 0.0;
    QTest::newRow("one decimal") << 0.5 << 0.5;
    QTest::newRow("whole") << 42.0 << 42.0;
    // Values that carry binary error, such as 2/3 = 0.6666... and 19.99*3 = 59.9699..., must still
    // land on the nearest cent.
    QTest::newRow("sum of thirds") << (1.0 / 3.0 + 1.0 / 3.0) << 0.67;
    QTest::newRow("money product") << (19.99 * 3) << 59.97;
    // 1e20 must come back unchanged, so values past 18 digits are left alone.
    QTest::newRow("beyond 18 digits untouched") << 1e20 << 1e20;
}

void TstKabukKurallari::ikiHaneYuvarla() {
    QFETCH(double, deger);
    QFETCH(double, beklenen);
    QCOMPARE(IkiHaneYuvarla(deger), beklenen);
}

// The sign bit is checked directly because -0.0 compares equal to 0.0, so QCOMPARE could not tell
// them apart.
void TstKabukKurallari::ikiHaneYuvarlaSifirIsaretsiz() {
    // A negative amount that rounds to nothing must not show as "-0,00".
    QVERIFY(!std::signbit(IkiHaneYuvarla(-0.004)));
    QVERIFY(!std::signbit(IkiHaneYuvarla(-0.0)));
    // NaN must pass through as NaN and must not turn into a number.
    QVERIFY(std::isnan(IkiHaneYuvarla(std::nan(""))));
}

// The rows show which parts of an address are percent-encoded. Scheme and host stay as written.
// Spaces, non-ASCII and reserved characters in the path and query become UTF-8 escapes. A '%' that
// is already present is escaped again.
void TstKabukKurallari::urlKodla_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("payment page")
        << QStringLiteral("https://odeme.telmira.com.tr/Brimola.html?carino=1003&sube=MERKEZ&firmasi=YILDIZ OTO "
                          "ŞTİ.&bakiye=1.250,00 TL")
        << QStringLiteral("https://odeme.telmira.com.tr/Brimola.html?carino=1003&sube=MERKEZ&"
                          "firmasi=YILDIZ%20OTO%20%C5%9ET%C4%B0.&bakiye=1.250,00%20TL");
    // '+' becomes %2B in the path but stays literal after the '?'.
    QTest::newRow("plus: encoded in path, kept in query") << "http://h/a b/c+d.html?x=1+2"
                                                          << "http://h/a%20b/c%2Bd.html?x=1+2";
    // '%' becomes %25 even when it already starts an escape, so "%7B" turns into "%257B". The '#'
    // is escaped too, so the fragment stays part of the path.
    QTest::newRow("percent and number sign") << "http://h/%7Bx%7D#frag"
                                             << "http://h/%257Bx%257D%23frag";
    QTest::newRow("special characters") << "http://h/*<>\"{}|\\^[]`.x"
                                        << "http://h/%2A%3C%3E%22%7B%7D%7C%5C%5E%5B%5D%60.x";
    // The non-ASCII host and the port are kept as typed; only the path character is escaped.
    QTest::newRow("host and scheme untouched") << "http://şirket.com:8080/ş"
                                               << "http://şirket.com:8080/%C5%9F";
    // With no '/' after the host, the query is still found and encoded.
    QTest::newRow("query without path") << "http://h?q=a b&z=ç"
                                        << "http://h?q=a%20b&z=%C3%A7";
    QTest::newRow("control character") << QStringLiteral("http://h/a\tb") << "http://h/a%09b";
    QTest::newRow("plain address") << "http://h/a/b.html"
                                   << "http://h/a/b.html";
}

void TstKabukKurallari::urlKodla() {
    QFETCH(QString, adres);
    QTEST(UrlKodla(adres), "beklenen");
}

// Each row is the expected display of a float field under the Turkish locale. '.' groups thousands
// and ',' separates exactly two decimals, so -1234.567 shows as "-1.234,57".
void TstKabukKurallari::alanBicimleTurkce_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("gosterim");
    QTest::newRow("one and a half million") << 1500000.0 << "1.500.000,00";
    QTest::newRow("half") << 0.5 << "0,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("negative") << -1234.567 << "-1.234,57";
}

void TstKabukKurallari::alanBicimleTurkce() {
    QFETCH(double, deger);
    // A default-constructed QLocale captures the current default so it can be restored at the end.
    // The Turkish default must be in force before AlanBicimle and DisplayText run.
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    TClientDataSet t;
    t.AddFieldDef(QStringLiteral("ADET"), TFieldType::Integer);
    t.AddFieldDef(QStringLiteral("ADI"), TFieldType::String, 40);
    t.AddFieldDef(QStringLiteral("FIYAT"), TFieldType::Float);
    t.CreateDataSet();
    t.Append();
    t.FieldByName(QStringLiteral("ADET")).SetAsInteger(1500000);
    t.FieldByName(QStringLiteral("ADI")).SetAsString(QStringLiteral("FREN BALATASI"));
    t.FieldByName(QStringLiteral("FIYAT")).SetAsFloat(deger);
    t.Post();
    AlanBicimle(t);
    QTEST(t.FieldByName(QStringLiteral("FIYAT")).DisplayText(), "gosterim");
    // The integer column shows 1500000 with no separators, so AlanBicimle leaves non-float fields
    // as they were.
    QCOMPARE(t.FieldByName(QStringLiteral("ADET")).DisplayText(), QStringLiteral("1500000"));
    QCOMPARE(t.FieldByName(QStringLiteral("ADI")).DisplayText(), QStringLiteral("FREN BALATASI"));
    QLocale::setDefault(onceki);
}

// The fields are indexed 0..4 as ADET, ADI, FIYAT, TUTAR, ORAN. Only the two Float fields, 2 and
// 4, may receive "#,###,##0.00".
void TstKabukKurallari::alanBicimleYalnizCiftDuyarlik() {
    TClientDataSet t;
    t.AddFieldDef(QStringLiteral("ADET"), TFieldType::Integer);
    t.AddFieldDef(QStringLiteral("ADI"), TFieldType::String, 40);
    t.AddFieldDef(QStringLiteral("FIYAT"), TFieldType::Float);
    t.AddFieldDef(QStringLiteral("TUTAR"), TFieldType::BCD);
    t.AddFieldDef(QStringLiteral("ORAN"), TFieldType::Float);
    t.CreateDataSet();
    // The BCD field gets its own format first, so the test can see that AlanBicimle does not
    // overwrite it.
    t.SetDisplayFormat(3, QStringLiteral("0.0000"));
    AlanBicimle(t);
    QCOMPARE(t.DisplayFormat(0), QString());
    QCOMPARE(t.DisplayFormat(1), QString());
    QCOMPARE(t.DisplayFormat(2), QStringLiteral("#,###,##0.00"));
    QCOMPARE(t.DisplayFormat(3), QStringLiteral("0.0000")); // currency/BCD is not the double kind
    QCOMPARE(t.DisplayFormat(4), QStringLiteral("#,###,##0.00"));
}

// Each row gives whether the dataset is opened, the SEC value of each record, and what KayitVarmi,
// SecimVarmi and the cursor must show. Only exactly 1 counts as a tick, so 2 and -1 do not.
void TstKabukKurallari::secimVarmi_data() {
    QTest::addColumn<bool>("acik");
    QTest::addColumn<QList<int>>("secimler");
    QTest::addColumn<bool>("kayitVar");
    QTest::addColumn<bool>("secimVar");
    QTest::addColumn<int>("imlec");
    QTest::newRow("closed") << false << QList<int>{} << false << false << -1;
    QTest::newRow("empty") << true << QList<int>{} << false << false << -1;
    QTest::newRow("none ticked") << true << QList<int>{0, 0, 0} << true << false << 2;
    // RecNo is zero-based here. The ticked third record is 2, and in {1,1} the scan stops at the
    // first tick, 0.
    QTest::newRow("one ticked") << true << QList<int>{0, 0, 1, 0} << true << true << 2;
    QTest::newRow("first ticked") << true << QList<int>{1, 1} << true << true << 0;
    QTest::newRow("other values are no tick") << true << QList<int>{2, -1} << true << false << 1;
}

void TstKabukKurallari::secimVarmi() {
    QFETCH(bool, acik);
    QFETCH(QList<int>, secimler);
    TClientDataSet t;
    t.AddFieldDef(QStringLiteral("SIRANO"), TFieldType::Integer);
    t.AddFieldDef(QStringLiteral("SEC"), TFieldType::Integer);
    // A dataset that is never created keeps only its field definitions, and both checks must then
    // answer false.
    if (acik) {
        t.CreateDataSet();
        for (int i = 0; i < secimler.size(); ++i) {
            t.Append();
            t.FieldByName(QStringLiteral("SIRANO")).SetAsInteger(i + 1);
            t.FieldByName(QStringLiteral("SEC")).SetAsInteger(secimler[i]);
            t.Post();
        }
    }
    QTEST(KayitVarmi(t), "kayitVar");
    QTEST(SecimVarmi(t), "secimVar");
    QFETCH(bool, secimVar);
    QFETCH(int, imlec);
    // When a tick is found, the cursor is left on it. When none is found, the scan has run past
    // the last record and Eof must hold. imlec is only read in the first case.
    if (secimVar)
        QCOMPARE(t.RecNo(), imlec); // the cursor stays on the ticked record
    else if (KayitVarmi(t))
        QVERIFY(t.Eof());
}

// Each customer type maps to three flags and an ordered list of column rules. The rules are
// written as "view.FIELD=1|0" so the whole list compares as strings, order included.
void TstKabukKurallari::musteriTipiKurallari_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("musteritus");
    QTest::addColumn<bool>("raporlar");
    QTest::addColumn<bool>("kampanyaSekmesi");
    QTest::addColumn<QStringList>("kurallar"); // "view.FIELD=1|0"
    // Types 1 and 2 share this list, which shows KALAN, ALINANSIPARIS and VERILENSIPARIS in three
    // views and KALAN in a fourth.
    const QStringList personel{"cxGrid1DBTableView1.KALAN=1",
                               "cxGrid1DBTableView1.ALINANSIPARIS=1",
                               "cxGrid1DBTableView1.VERILENSIPARIS=1",
                               "cxGridDBTableView5.KALAN=1",
                               "cxGridDBTableView5.ALINANSIPARIS=1",
                               "cxGridDBTableView5.VERILENSIPARIS=1",
                               "cxGridDBTableViewkampanyali.KALAN=1",
                               "cxGridDBTableViewkampanyali.ALINANSIPARIS=1",
                               "cxGridDBTableViewkampanyali.VERILENSIPARIS=1",
                               "cxGridDBTableView1.KALAN=1"};
    QTest::newRow("1 staff") << 1 << true << true << true << personel;
    QTest::newRow("2 representative") << 2 << true << true << true << personel;
    QTest::newRow("3 dealer") << 3 << false << false << true << QStringList{"cxGridDBTableView1.DURUM=0"};
    QTest::newRow("4 dealer") << 4 << false << false << false
                              << QStringList{"cxGrid1DBTableView1.KAMPFIYAT=0", "cxGrid1DBTableView1.K=0",
                                             "cxGridDBTableView5.KAMPFIYAT=0", "cxGridDBTableView5.K=0"};
    // Types 0 and 5 expect no column rules and both flags off, with only the campaign tab left on.
    QTest::newRow("0 designed state") << 0 << false << false << true << QStringList{};
    QTest::newRow("5 designed state") << 5 << false << false << true << QStringList{};
}

void TstKabukKurallari::musteriTipiKurallari() {
    QFETCH(int, tip);
    const MusteriTipiKurallari k = MusteriTipiKurallari::Hesapla(tip);
    QCOMPARE(k.musteriTipi, tip);
    QTEST(k.musteritus, "musteritus");
    QTEST(k.R1, "raporlar");
    QTEST(k.skampanyali, "kampanyaSekmesi");
    QStringList gercek;
    // The same "view.FIELD=1|0" text is built from each SutunKurali so it lines up with the
    // expected column.
    for (const SutunKurali& s : k.sutunlar)
        gercek << QStringLiteral("%1.%2=%3").arg(s.gorunum, s.alan).arg(s.gorunur ? 1 : 0);
    QTEST(gercek, "kurallar");
    // A page sees only its own views.
    for (const SutunKurali& s : k.Gorunum(QStringLiteral("cxGridDBTableView1")))
        QCOMPARE(s.gorunum, QStringLiteral("cxGridDBTableView1"));
}

// The last candidate must lie under the user's writable data folder. ChromeYolu must return a
// candidate only once it exists as a file, return an empty string when none does, and ignore a
// directory at a candidate's path.
void TstKabukKurallari::chromeKullaniciKurulumu() {
    const QStringList adaylar = ChromeAdaylari();
    const QString kullanici = adaylar.last();
    QVERIFY(kullanici.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    // Only the user's own installation exists.
    QStringList yalnizKullanici{QStringLiteral("/yok/chrome"), kullanici};
    QCOMPARE(ChromeYolu(yalnizKullanici), QString());
    // The parent folder and an empty file are created so the candidate exists; the lookup only
    // needs the file to be there.
    QDir().mkpath(QFileInfo(kullanici).absolutePath());
    QFile f(kullanici);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(ChromeYolu(yalnizKullanici), kullanici);
    // A folder of that name is no browser.
    QCOMPARE(ChromeYolu({QFileInfo(kullanici).absolutePath()}), QString());
    // The file is removed so the next run again starts with no user installation. The created
    // folder stays.
    QFile::remove(kullanici);
}

// The settings folder must sit in the user's writable config location, end in "/orvak" with no
// trailing slash, and already exist when AyarKlasoru returns.
void TstKabukKurallari::ayarKlasoru() {
    const QString yol = AyarKlasoru();
    QVERIFY(yol.endsWith(QStringLiteral("/orvak")));
    QVERIFY(!yol.endsWith(u'/') || yol.size() == 1);
    QVERIFY(QFileInfo(yol).isDir());
    QVERIFY(yol.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

// Each row gives raw file bytes and the expected "hatırla" flag, read with default true, and
// "isim", read with default empty. Any non-zero or non-numeric value reads as true. A missing key
// gives the default. Keys under another section are not seen.
void TstKabukKurallari::iniOkuma_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("hatirla");
    QTest::addColumn<QString>("isim");
    QTest::newRow("ticked") << QByteArray("[kullanici]\r\nisim=BAYI\r\nsifre=B1234\r\nhatırla=1\r\n") << true << "BAYI";
    QTest::newRow("unticked") << QByteArray("[kullanici]\nisim=BAYI\nhatırla=0\n") << false << "BAYI";
    QTest::newRow("any non-zero") << QByteArray("[kullanici]\nhatırla=2\n") << true << "";
    QTest::newRow("not a number is true") << QByteArray("[kullanici]\nhatırla=evet\n") << true << "";
    QTest::newRow("missing is true") << QByteArray("[kullanici]\nisim=A B\n") << true << "A B";
    QTest::newRow("other section") << QByteArray("[baska]\nhatırla=0\nisim=X\n") << true << "";
    // Section and key names match without regard to case, and spaces around keys and values are
    // trimmed. A leading byte order mark is skipped, and "ÇİĞDEM" only comes back if the bytes are
    // read as UTF-8.
    QTest::newRow("byte order mark, case of names")
        << QByteArray("\xEF\xBB\xBF[KULLANICI]\nISIM = ÇİĞDEM \nHatırla=0\n") << false << "ÇİĞDEM";
    // Several byte order marks in a row are all skipped before the first section.
    QTest::newRow("repeated byte order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[kullanici]\nisim=BAYI\nhatırla=0\n") << false << "BAYI";
}

void TstKabukKurallari::iniOkuma() {
    QFETCH(QByteArray, icerik);
    // QTemporaryDir deletes the folder and the file when the test returns.
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("ayar.ini"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();
    const TIniFile ini(yol);
    QVERIFY(ini.Exists());
    QTEST(ini.ReadBool(QStringLiteral("kullanici"), QStringLiteral("hatırla"), true), "hatirla");
    QTEST(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("isim"), QString()), "isim");
}

// Writing into an existing file must keep its comment, other sections and line order. It must also
// rewrite line ends as CRLF, flatten a newline in a value to a space, and leave no group or other
// read and write bits.
void TstKabukKurallari::iniYazmaKorurVeKilitler() {
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("alt/ayar.ini"));
    // The path reports not existing while neither the file nor its "alt" folder exists.
    QVERIFY(!TIniFile(yol).Exists());
    {
        // The inner scope closes the QFile, so the bytes are on disk before TIniFile reads them.
        QDir().mkpath(d.filePath(QStringLiteral("alt")));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; yorum\n[baska]\nanahtar=deger\n[kullanici]\nisim=ESKI\n");
    }
    TIniFile ini(yol);
    ini.WriteString(QStringLiteral("kullanici"), QStringLiteral("isim"), QStringLiteral("ŞÜKRÜ"));
    // "a=b\nc" keeps its inner '=' but its newline becomes a space, so it reads back as "a=b c".
    ini.WriteString(QStringLiteral("kullanici"), QStringLiteral("sifre"), QStringLiteral("a=b\nc"));
    ini.WriteBool(QStringLiteral("kullanici"), QStringLiteral("hatırla"), false);
    // UpdateFile is the step that writes the file, and it must report true.
    QVERIFY(ini.UpdateFile());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    // The existing isim line is replaced in place. New keys follow at the end of their section in
    // the order they were written, and false is stored as "0".
    QCOMPARE(metin, QStringLiteral("; yorum\r\n[baska]\r\nanahtar=deger\r\n[kullanici]\r\nisim=ŞÜKRÜ\r\nsifre=a=b c\r\n"
                                   "hatırla=0\r\n"));
    // Group and other bits are masked out; an empty result means only the owner can read or write
    // the file.
    QCOMPARE(QFile::permissions(yol) &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // A fresh TIniFile rereads the file, proving the written text parses back to the same values.
    const TIniFile tekrar(yol);
    QCOMPARE(tekrar.ReadString(QStringLiteral("kullanici"), QStringLiteral("sifre"), QString()),
             QStringLiteral("a=b c"));
    QCOMPARE(tekrar.ReadString(QStringLiteral("baska"), QStringLiteral("anahtar"), QString()), QStringLiteral("deger"));
}

// The moc include below is needed because a Q_OBJECT class is declared in this source file.
TELMIRA_KABUK_TESTI(TstKabukKurallari)
#include "tst_kabukkurallari.moc"
