/*
 * Supplies the fault rows that the fault-matrix tests feed to QtTest and applies or clears a
 * single row. CagriHatalari and AkimHatalari return rows whose --fault text uses "@" for the
 * method; Uygula puts the method name in its place, parses the text and sets it on the fixture's
 * demo server, or for a refused connection points the window's Port at a freed port. Temizle
 * undoes both, so each row is applied with Uygula and then undone with Temizle.
 */
#include "HataMatrisi.h"

#include "DemoFaultParser.h"
#include "DeneyOrtami.h"
#include "TSQLConnection.h"

#include <QTcpServer>

namespace HataMatrisi {

namespace {
// A JSON value of `seviye` nested arrays.
QByteArray derin(int seviye) { return QByteArray(seviye, '[') + QByteArray(seviye, ']'); }
} // namespace

// Fields are filled by position (ad, tanim, tablo, baglanti, reddet): "baglanti reddedildi" has an
// empty text with reddet set, and "sunucu kapali" targets GetPlatformName instead of "@", with
// baglanti set.
QList<Hata> CagriHatalari(Sonuc sonuc) {
    QList<Hata> h = {
        {QStringLiteral("sunucu kapali"), QStringLiteral("GetPlatformName:error=bakımda"), false, true},
        {QStringLiteral("baglanti reddedildi"), QString(), false, true, true},
        {QStringLiteral("yanit yok"), QStringLiteral("@:delay=6000")},
        {QStringLiteral("500 mesajli"), QStringLiteral("@:error=Sunucu bakımda <b>şimdi</b>")},
        {QStringLiteral("json degil"), QStringLiteral("@:malformed")},
        {QStringLiteral("yarida kesik"), QStringLiteral("@:drop")},
        {QStringLiteral("uzunluksuz kesik"), QStringLiteral("@:nolength,drop")},
        {QStringLiteral("html"), QStringLiteral("@:reply=<html><body>Proxy hatası</body></html>")},
        {QStringLiteral("eksik deger"), QStringLiteral("@:reply={\"result\":[]}")},
        {QStringLiteral("kesik atom"), QStringLiteral("@:reply={\"result\":[nul]}")},
        {QStringLiteral("100000 seviye"),
         QStringLiteral("@:reply={\"result\":[") + QString::fromLatin1(derin(100000)) + QStringLiteral("]}")},
    };
    // Only the table rows set tablo, marking the two cases where a well-formed table reaches the
    // page.
    if (sonuc == Sonuc::Tablo) {
        h += {
            {QStringLiteral("yanlis tur"), QStringLiteral("@:reply={\"result\":[1]}")},
            {QStringLiteral("fazla deger"), QStringLiteral("@:reply={\"result\":[{\"table\":[]},2]}")},
            {QStringLiteral("sutunsuz tablo"), QStringLiteral("@:reply={\"result\":[{\"table\":[]}]}"), true},
            {QStringLiteral("okunan sutun yok"),
             QStringLiteral("@:reply={\"result\":[{\"table\":[[\"X\",26,0,0,0,10,0,0,false,false,0,false,false]],"
                            "\"X\":[\"\\u0007<script>\"]}]}"),
             true},
        };
    } else {
        h += {
            {QStringLiteral("yanlis tur"), QStringLiteral("@:reply={\"result\":[[[1]]]}")},
            {QStringLiteral("fazla deger"), QStringLiteral("@:reply={\"result\":[1,2,3,4,5,6,7,8,9]}")},
        };
    }
    return h;
}

QList<Hata> AkimHatalari() {
    return {
        {QStringLiteral("akim kisa"), QStringLiteral("@:stream=10")},
        {QStringLiteral("akim uzun"), QStringLiteral("@:stream=-10")},
        {QStringLiteral("akim 1 GB"), QStringLiteral("@:stream=1073741824")},
    };
}

namespace {
// A port that was free a moment ago: bound, then released.
quint16 bosPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}
} // namespace

bool Uygula(const Hata& hata, const QString& yontem, TForm1& ana, QString* sorun) {
    // Refused rows return before parsing, so their empty text never reaches the parser and no
    // server fault is set.
    if (hata.reddet) {
        ana.bagc().Params[QStringLiteral("Port")] = QString::number(bosPort());
        return true;
    }
    QString ad;
    DemoFault f;
    // tanim is replaced on a copy; with yontem "BuyukGetir", "@:delay=6000" becomes
    // "BuyukGetir:delay=6000", while text without "@" passes unchanged.
    if (!DemoFaultParser::parse(QString(hata.tanim).replace(u'@', yontem), &ad, &f, sorun))
        return false;
    Deney::Sunucu().setFault(ad, f);
    return true;
}

void Temizle(TForm1& ana) {
    Deney::Sunucu().clearFaults();
    // The port is read back from the fixture's server, which undoes a refused row's redirection.
    ana.bagc().Params[QStringLiteral("Port")] = QString::number(Deney::Sunucu().port());
}

void SessizligiKisalt() { TSQLConnection::CagriSessizligiAyarla(2); }

} // namespace HataMatrisi
