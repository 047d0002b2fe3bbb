/*
 * Serves the plain web pages that sit beside the remote methods: the caller's address, a
 * registration form, a demo payment page and an installer download; any other name gets a 404.
 * htmlPage() wraps each body, and the user values in those bodies are HTML-escaped. A completed
 * registration is stored through RequestMethods::store() like a request from the mail methods. The
 * installer comes from a configured file, else from the media cache, else from installer(), whose
 * generated bytes are then cached.
 */
#include "WebEndpoints.h"
#include "MediaStore.h"
#include "RequestMethods.h"

#include <QFile>
#include <QHostAddress>
#include <QUrlQuery>

namespace {

// Request values put into the pages below pass through this helper.
QString esc(const QString& s) { return s.toHtmlEscaped(); }

// The title is escaped here but the body is inserted as given, so callers escape their own values.
// Both are filled in one arg() call, so a '%2' typed into the title is not replaced by the body.
HttpResponse htmlPage(int status, const QString& title, const QString& body) {
    HttpResponse r;
    r.status = status;
    r.contentType = "text/html; charset=utf-8";
    r.body = QStringLiteral(
                 "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
                 "body{margin:0;font-family:'DejaVu Sans',Tahoma,Arial,sans-serif;background:#f3f0ee;color:#222;}"
                 "header{background:#8b1a1a;color:#fff;padding:14px 28px;}"
                 "header b{font-size:20px;letter-spacing:1px;} header span{opacity:.8;margin-left:12px;}"
                 "main{max-width:760px;margin:24px auto;background:#fff;border-radius:6px;padding:24px 32px;"
                 "box-shadow:0 2px 8px rgba(0,0,0,.12);}"
                 "h1{font-size:20px;color:#8b1a1a;margin-top:0;} fieldset{border:1px solid #ddd;border-radius:4px;"
                 "margin:0 0 16px;padding:12px 16px;} legend{color:#8b1a1a;font-weight:bold;}"
                 "label{display:block;font-size:13px;margin:8px 0 2px;} .row{display:flex;gap:12px;}"
                 ".row>div{flex:1;} input,textarea{width:100%;box-sizing:border-box;padding:6px 8px;"
                 "border:1px solid #bbb;border-radius:3px;font:inherit;} textarea{height:70px;}"
                 "button{background:#8b1a1a;color:#fff;border:0;border-radius:4px;padding:9px 28px;font-size:15px;"
                 "cursor:pointer;} .err{background:#fde8e8;border:1px solid #e0a0a0;color:#8b1a1a;padding:8px 12px;"
                 "border-radius:4px;} .ok{background:#e8f5e9;border:1px solid #9c9;padding:8px 12px;border-radius:4px;}"
                 "table.bilgi td{padding:4px 12px 4px 0;} table.bilgi td:first-child{color:#666;}"
                 ".tutar{font-size:22px;font-weight:bold;color:#8b1a1a;} .muted{color:#777;font-size:12px;}"
                 "</style></head><body><header><b>TELMİRA OTOMOTİV</b><span>B2B</span></header><main>%2</main>"
                 "</body></html>")
                 .arg(esc(title), body)
                 .toUtf8();
    return r;
}

// A form body or query: '+' is a blank in form encoding, %XX is UTF-8.
QUrlQuery formOf(const QByteArray& body) {
    // The '+' replacement must come before parsing; a literal plus sent as %2B is decoded
    // afterwards and survives.
    QByteArray b = body;
    b.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(b));
}

QString value(const QUrlQuery& q, const char* key, int maxLength = 200) {
    // Values are trimmed and cut to maxLength characters, 200 unless the caller asks otherwise; a
    // missing key gives an empty string.
    return q.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).trimmed().left(maxLength);
}

struct FormField {
    const char* key; // form name = request field in lower case
    const char* label;
    bool required;
};

// The registration form in the order of the request fields (IDSI, BASLIK and SIFRE are not asked).
const FormField kForm[] = {
    {"firmaadi", "Firma Adı", true},
    {"adres1", "Adres", true},
    {"adres2", "Adres 2", false},
    {"ilce", "İlçe", true},
    {"sehir", "Şehir", true},
    {"telefon", "Telefon", true},
    {"fax", "Fax", false},
    {"vd", "Vergi Dairesi", false},
    {"vn", "Vergi No", false},
    {"yetkili", "Yetkili", true},
    {"kullaniciadi", "İstenen Kullanıcı Adı", false},
    {"mail", "E-posta", true},
    {"kargoambar", "Kargo / Ambar", false},
};

// Builds the form body: `entered` refills the inputs after a failed submit, and `missing` lists
// the labels still required. Fields are placed by key rather than in kForm order, so that
// ilçe/şehir, telefon/fax and vd/vn share rows.
QString registrationForm(const QString& id, const QUrlQuery& entered, const QStringList& missing) {
    auto input = [&](const FormField& f) {
        return QStringLiteral("<div><label for=\"%1\">%2%3</label><input id=\"%1\" name=\"%1\" value=\"%4\"></div>")
            .arg(QLatin1String(f.key), esc(QString::fromUtf8(f.label)), f.required ? QStringLiteral(" *") : QString(),
                 esc(value(entered, f.key)));
    };
    // Looks a key up in kForm; every key asked for below exists there.
    auto field = [&](const char* key) -> const FormField& {
        for (const FormField& f : kForm)
            if (qstrcmp(f.key, key) == 0)
                return f;
        Q_UNREACHABLE();
    };
    QString body = QStringLiteral("<h1>Bayi Kayıt İstek Formu</h1><p>Telmira Otomotiv B2B sipariş programını kullanmak"
                                  " için firma bilgilerinizi gönderin; kaydınız onaylandığında kullanıcı bilgileriniz"
                                  " e-posta ile iletilir.</p>");
    // The error banner appears only after a submit that left required fields empty.
    if (!missing.isEmpty())
        body += QStringLiteral("<p class=\"err\">Lütfen şu alanları doldurunuz: %1</p>")
                    .arg(esc(missing.join(QStringLiteral(", "))));
    // The workstation id rides in a hidden input so the POST can carry it back.
    body += QStringLiteral("<form method=\"post\" action=\"formmailgonder.aspx\"><input type=\"hidden\" name=\"id\""
                           " value=\"%1\"><fieldset><legend>Firma Bilgileri</legend>")
                .arg(esc(id));
    body += input(field("firmaadi")) + input(field("adres1")) + input(field("adres2"));
    body +=
        QStringLiteral("<div class=\"row\">") + input(field("ilce")) + input(field("sehir")) + QStringLiteral("</div>");
    body += QStringLiteral("<div class=\"row\">") + input(field("telefon")) + input(field("fax")) +
            QStringLiteral("</div>");
    body += QStringLiteral("<div class=\"row\">") + input(field("vd")) + input(field("vn")) + QStringLiteral("</div>");
    body += input(field("yetkili"));
    body += QStringLiteral("</fieldset><fieldset><legend>Kullanıcı Bilgileri</legend>");
    body += input(field("kullaniciadi")) + input(field("mail")) + input(field("kargoambar"));
    // The note may be up to 2000 characters, the same limit registration() stores.
    body += QStringLiteral("<label for=\"not\">Notunuz</label><textarea id=\"not\" name=\"not\">%1</textarea>")
                .arg(esc(value(entered, "not", 2000)));
    body += QStringLiteral("</fieldset><p class=\"muted\">Bilgisayar ID: %1</p><button type=\"submit\">Gönder</button>"
                           "</form>")
                .arg(esc(id));
    return body;
}

} // namespace

// Page names other than 'ip' are matched case-insensitively; any other name gets a 404 page.
HttpResponse WebEndpoints::handle(const QString& name, const HttpRequest& request) {
    if (name == QStringLiteral("ip")) {
        HttpResponse r;
        bool ok = false;
        const quint32 v4 = request.peer.toIPv4Address(&ok);
        r.contentType = "text/plain; charset=utf-8";
        // A peer with no IPv4 form is reported as 127.0.0.1.
        r.body = ok ? QHostAddress(v4).toString().toLatin1() : QByteArrayLiteral("127.0.0.1");
        return r;
    }
    if (name.compare(QStringLiteral("formmailgonder.aspx"), Qt::CaseInsensitive) == 0)
        return registration(request);
    if (name.compare(QStringLiteral("Brimola.html"), Qt::CaseInsensitive) == 0)
        return payment(request);
    // The installer is served only under a path containing /exe/, so the same file name elsewhere
    // falls through to the 404.
    if (name.compare(QStringLiteral("OrvakSetup.exe"), Qt::CaseInsensitive) == 0 &&
        QString::fromLatin1(request.rawPath).contains(QStringLiteral("/exe/"), Qt::CaseInsensitive)) {
        if (request.method != "GET")
            return HttpResponse::error(405, QStringLiteral("Yalnızca GET"));
        HttpResponse r;
        r.contentType = "application/octet-stream";
        r.headers.append({QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"OrvakSetup.exe\"")});
        // A built installer is read afresh on every call, so a rebuild is served at once.
        QByteArray bytes;
        if (!ctx_.options.installerFile.isEmpty()) {
            QFile f(ctx_.options.installerFile);
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        }
        // With no configured file, or with one that cannot be read or is empty, the cached copy is
        // tried.
        if (bytes.isEmpty())
            bytes = ctx_.media->cached(QStringLiteral("OrvakSetup.exe"));
        // A cache miss generates the installer and remembers it for later calls.
        if (bytes.isEmpty()) {
            bytes = installer();
            ctx_.media->remember(QStringLiteral("OrvakSetup.exe"), bytes);
        }
        r.body = bytes;
        return r;
    }
    return HttpResponse::error(404, QStringLiteral("Sayfa bulunamadı: %1").arg(name));
}

HttpResponse WebEndpoints::registration(const HttpRequest& request) {
    // Any method other than POST shows an empty form, taking the workstation id from the query
    // string.
    if (request.method != "POST") {
        const QString id = value(request.query, "id", 100);
        return htmlPage(200, QStringLiteral("Telmira Otomotiv B2B İstek Formu"), registrationForm(id, {}, {}));
    }
    const QUrlQuery form = formOf(request.body);
    // The id posted in the form wins; the query string is the fallback when the form's id is
    // blank.
    const QString id = value(form, "id", 100).isEmpty() ? value(request.query, "id", 100) : value(form, "id", 100);
    QStringList missing;
    // Required fields are checked after trimming, so blanks alone count as missing. If any are
    // missing, the form is shown again with status 200 and the values that were entered.
    for (const FormField& f : kForm)
        if (f.required && value(form, f.key).isEmpty())
            missing << QString::fromUtf8(f.label);
    if (!missing.isEmpty())
        return htmlPage(200, QStringLiteral("Telmira Otomotiv B2B İstek Formu"), registrationForm(id, form, missing));

    QStringList values;
    // Builds the sixteen values in fields() order: IDSI is the workstation id, BASLIK a fixed
    // title and SIFRE empty. Every other column is read from the form key of the same name in
    // lower case.
    for (const QString& column : RequestMethods::fields()) {
        if (column == QStringLiteral("IDSI"))
            values << id;
        else if (column == QStringLiteral("BASLIK"))
            values << QStringLiteral("Kayıt İsteği");
        else if (column == QStringLiteral("SIFRE"))
            values << QString();
        else
            values << value(form, column.toLower().toLatin1().constData());
    }
    bool ok = false;
    const quint32 v4 = request.peer.toIPv4Address(&ok);
    // The note becomes the request body, and the caller's address is stored in IPv4 form when it
    // has one.
    const int no = RequestMethods::store(ctx_, QStringLiteral("formmailgonder.aspx"), values, value(form, "not", 2000),
                                         ok ? QHostAddress(v4).toString() : request.peer.toString());
    // The confirmation shows the new request number that store() returned.
    return htmlPage(200, QStringLiteral("İsteğiniz Alındı"),
                    QStringLiteral("<h1>İsteğiniz Alındı</h1><p class=\"ok\">%1 için kayıt isteğiniz %2 numarası ile"
                                   " alınmıştır.</p><p>Kaydınız onaylandığında kullanıcı adınız ve şifreniz %3 adresine"
                                   " gönderilecektir. Bu pencereyi kapatabilirsiniz.</p>")
                        .arg(esc(value(form, "firmaadi")))
                        .arg(no)
                        .arg(esc(value(form, "mail"))));
}

HttpResponse WebEndpoints::payment(const HttpRequest& request) {
    // Posted card data is not read here: any POST only shows the demo notice.
    if (request.method == "POST")
        return htmlPage(
            200, QStringLiteral("Online Ödeme"),
            QStringLiteral("<h1>Online Ödeme</h1><p class=\"err\">Bu bir demo ödeme sayfasıdır: kart bilgisi"
                           " işlenmedi ve tahsilat yapılmadı.</p>"));
    // Without carino, the page answers 400 and asks the user to open it from the program.
    const QString carino = value(request.query, "carino", 20);
    if (carino.isEmpty())
        return htmlPage(
            400, QStringLiteral("Online Ödeme"),
            QStringLiteral("<h1>Online Ödeme</h1><p class=\"err\">Müşteri bilgisi eksik. Lütfen ödeme sayfasını"
                           " programdan açınız.</p>"));
    // The other query values are shown as given, each trimmed and cut: sube and bakiye to 50
    // characters, firmasi to 200.
    const QString sube = value(request.query, "sube", 50);
    const QString firma = value(request.query, "firmasi");
    const QString bakiye = value(request.query, "bakiye", 50);
    QString body = QStringLiteral("<h1>Online Ödeme</h1><table class=\"bilgi\">"
                                  "<tr><td>Müşteri No</td><td><b>%1</b></td></tr>"
                                  "<tr><td>Şube</td><td>%2</td></tr>"
                                  "<tr><td>Firma</td><td><b>%3</b></td></tr>"
                                  "<tr><td>Güncel Bakiye</td><td class=\"tutar\">%4 TL</td></tr></table>")
                       .arg(esc(carino), esc(sube), esc(firma), esc(bakiye));
    // The amount field is prefilled with the balance, but a negative balance such as '-250,00'
    // gives '0,00'; '1.250,00' is kept as is.
    body +=
        QStringLiteral(
            "<form method=\"post\" action=\"Brimola.html\"><input type=\"hidden\" name=\"carino\" value=\"%1\">"
            "<fieldset><legend>Kart Bilgileri</legend>"
            "<label for=\"adsoyad\">Kart Üzerindeki İsim</label><input id=\"adsoyad\" name=\"adsoyad\" "
            "autocomplete=\"cc-name\">"
            "<label for=\"kartno\">Kart Numarası</label><input id=\"kartno\" name=\"kartno\" inputmode=\"numeric\""
            " maxlength=\"19\" autocomplete=\"cc-number\">"
            "<div class=\"row\"><div><label for=\"skt\">Son Kullanma (AA/YY)</label><input id=\"skt\" name=\"skt\""
            " maxlength=\"5\"></div><div><label for=\"cvv\">CVV</label><input id=\"cvv\" name=\"cvv\" maxlength=\"4\">"
            "</div></div><label for=\"tutar\">Ödenecek Tutar (TL)</label><input id=\"tutar\" name=\"tutar\""
            " value=\"%2\"></fieldset><button type=\"submit\">Ödeme Yap</button>"
            "<p class=\"muted\">Ödemeniz 3D Secure ile alınır; kart bilgileriniz saklanmaz.</p></form>")
            .arg(esc(carino), esc(bakiye.startsWith(u'-') ? QStringLiteral("0,00") : bakiye));
    return htmlPage(200, QStringLiteral("Online Ödeme"), body);
}

QByteArray WebEndpoints::installer() {
    // Looks like a Windows program to a download (MZ header, DOS stub, PE signature); the rest
    // is a fixed pseudo-random payload, large enough for the download to show progress.
    constexpr int kSize = 1'265'664;
    // The file starts as all zeros, and each replace() below overwrites bytes in place without
    // changing the size.
    QByteArray out(kSize, '\0');
    out[0] = 'M';
    out[1] = 'Z';
    out[0x3C] = char(0x80); // offset of the PE header
    const QByteArray stub = "This program cannot be run in DOS mode.\r\r\n$";
    // The stub text starts at offset 0x4E, before the PE header at 0x80.
    out.replace(0x4E, stub.size(), stub);
    out.replace(0x80, 4, QByteArray("PE\0\0", 4));
    const QByteArray banner = "Telmira Otomotiv B2B Kurulum 5.0 (demo) /silent";
    // A readable banner sits at 0x200, before the filler that starts at 0x400.
    out.replace(0x200, banner.size(), banner);
    quint64 state = 0x5445'4C4D'4952'4135ULL; // fixed: the same file every time
    // Xorshift steps with shifts 13, 7 and 17, and each step writes the low byte of the state. The
    // same seed therefore gives the same bytes, and a cached copy equals a fresh one.
    for (int i = 0x400; i < kSize; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        out[i] = char(state & 0xFF);
    }
    return out;
}
