#pragma once
#include <QByteArray>
#include <QString>

// The file name under which a downloaded document is saved: the last path component of the name
// the server gives (either separator). Throws EHata when nothing usable remains (empty, "." or "..",
// or control characters in it).
QString GuvenliBelgeAdi(const QString& adi);

// Writes the document into `klasor` under GuvenliBelgeAdi(adi), replacing a file of that name, and
// returns the path. The bytes go to a temporary file in the folder that is then renamed over the
// name, so a failure leaves no partial file and a symbolic link of that name is replaced, never
// followed. Throws EHata on a bad name or a write error.
QString BelgeyiKaydet(const QString& klasor, const QString& adi, const QByteArray& veri);
