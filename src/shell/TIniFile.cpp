/*
 * Keeps an INI file in memory as a list of text lines, so that reads and writes work on those
 * lines and UpdateFile writes them back, keeping comments, order and other entries. bul finds a
 * key's line and the end of its section. WriteString uses that to replace the line, insert into
 * the section or append a new section at the end. Section and key names match without regard to
 * case, and only the first section of a name counts.
 */
#include "TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Returns the trimmed text between the brackets, or empty for any other line; "[]" also gives
// empty, so it does not count as a header.
QString bolumAdi(const QString& satir) {
    const QString s = satir.trimmed();
    if (s.startsWith(u'[') && s.endsWith(u']'))
        return s.mid(1, s.size() - 2).trimmed();
    return {};
}

bool ayniAd(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

TIniFile::TIniFile(QString yol) : yol_(std::move(yol)) {
    QFile f(yol_);
    // A file that cannot be opened leaves no lines and Exists() false; writes still work, and
    // UpdateFile creates the file.
    if (!f.open(QIODevice::ReadOnly))
        return;
    varmi_ = true;
    QByteArray veri = f.readAll();
    // Every byte order mark at the start goes: one left over would hide the first section, and a
    // write would then add a second section of that name that the next read does not see.
    while (veri.startsWith("\xEF\xBB\xBF"))
        veri.remove(0, 3);
    QString metin = QString::fromUtf8(veri);
    // CRLF becomes LF so that split gives lines without '\r'.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    satirlar_ = metin.split(u'\n');
    // A final newline leaves one empty last element; dropping it keeps UpdateFile from adding a
    // blank line on every save.
    if (!satirlar_.isEmpty() && satirlar_.last().isEmpty())
        satirlar_.removeLast();
}

// Returns the index of the key's line in the first section named bolum, or -1. bolumSonu receives
// the index after the header or after the section's last non-blank line, and -1 when the section
// is absent; for "[a]", "x=1", "" it is 2.
int TIniFile::bul(const QString& bolum, const QString& anahtar, int* bolumSonu) const {
    bool icinde = false;
    if (bolumSonu)
        *bolumSonu = -1;
    for (int i = 0; i < satirlar_.size(); ++i) {
        const QString& satir = satirlar_[i];
        const QString b = bolumAdi(satir);
        if (!b.isEmpty()) {
            // The next header ends the matching section, so a second section of the same name is
            // never searched.
            if (icinde)
                return -1;
            icinde = ayniAd(b, bolum);
            if (icinde && bolumSonu)
                *bolumSonu = i + 1;
            continue;
        }
        if (!icinde)
            continue;
        if (!satir.trimmed().isEmpty() && bolumSonu)
            *bolumSonu = i + 1;
        const qsizetype esit = satir.indexOf(u'=');
        // esit > 0 skips lines that begin with '='; the key is the trimmed text before the first
        // '='.
        if (esit > 0 && ayniAd(satir.left(esit).trimmed(), anahtar))
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString& bolum, const QString& anahtar, const QString& varsayilan) const {
    const int i = bul(bolum, anahtar);
    if (i < 0)
        return varsayilan;
    const QString& satir = satirlar_[i];
    // Only the first '=' splits, so "a=b=c" gives "b=c".
    return satir.mid(satir.indexOf(u'=') + 1).trimmed();
}

int TIniFile::ReadInteger(const QString& bolum, const QString& anahtar, int varsayilan) const {
    bool tamam = false;
    // A missing or non-numeric value fails toInt and gives the default.
    const int d = ReadString(bolum, anahtar, QString()).toInt(&tamam);
    return tamam ? d : varsayilan;
}

bool TIniFile::ReadBool(const QString& bolum, const QString& anahtar, bool varsayilan) const {
    // Any nonzero integer reads as true.
    return ReadInteger(bolum, anahtar, varsayilan ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& bolum, const QString& anahtar, const QString& deger) {
    // A value is one line.
    QString tek = deger;
    tek.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString satir = anahtar + u'=' + tek;
    int bolumSonu = -1;
    const int i = bul(bolum, anahtar, &bolumSonu);
    if (i >= 0) {
        satirlar_[i] = satir;
    } else if (bolumSonu >= 0) {
        // Inserted after the section's last non-blank line, so blank lines before the next section
        // stay below it.
        satirlar_.insert(bolumSonu, satir);
    } else {
        // A blank line separates the new section from non-blank text above it.
        if (!satirlar_.isEmpty() && !satirlar_.last().trimmed().isEmpty())
            satirlar_.append(QString());
        satirlar_.append(u'[' + bolum + u']');
        satirlar_.append(satir);
    }
}

void TIniFile::WriteInteger(const QString& bolum, const QString& anahtar, int deger) {
    WriteString(bolum, anahtar, QString::number(deger));
}

void TIniFile::WriteBool(const QString& bolum, const QString& anahtar, bool deger) {
    WriteInteger(bolum, anahtar, deger ? 1 : 0);
}

bool TIniFile::UpdateFile() {
    // The folder is made first, since the save needs it to exist.
    QDir().mkpath(QFileInfo(yol_).absolutePath());
    QSaveFile f(yol_);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Owner read and write only, set during the save and again on the committed file at yol_.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Lines are joined with CRLF, and the last one ends with one too.
    f.write((satirlar_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!f.commit())
        return false;
    QFile::setPermissions(yol_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    varmi_ = true;
    return true;
}
