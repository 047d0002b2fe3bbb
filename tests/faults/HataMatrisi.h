#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

class TForm1;

// The faults of the fault matrix, written once for every page family: each as the demo server's
// --fault text, with "@" standing for the method under test. A family's test crosses its loads and
// dialog calls with these rows (QtTest _data()) and checks the page's own outcome.
namespace HataMatrisi {

// What the method answers when well: a table (reader or packet) or any other value.
enum class Sonuc { Tablo, Deger };

struct Hata {
    QString ad;
    QString tanim;         // the --fault text, "@" for the method
    bool tablo = false;    // a well-formed table that lacks the page's columns: a packet page takes it
    bool baglanti = false; // the server is down or refuses: the connection check fails before the method is called
    bool reddet = false;   // nothing listens on the window's port (no fault is set on the server)
};

// Server down, connection refused, no answer, 500 with HTML in its message, not JSON, cut half way (with and without a
// length), an HTML proxy page, a result of the wrong kind, too few and too many values, a truncated
// atom, 100,000 levels of nesting; for a table also `{"table":[]}` and a table without the page's
// columns whose one cell holds a control character and markup.
QList<Hata> CagriHatalari(Sonuc sonuc);

// For a method answering a size and a stream: the stream shorter and longer than announced, and an
// announced size of 1 GB.
QList<Hata> AkimHatalari();

// Applies the row to `ana`'s calls: the fault with "@" replaced by `yontem`, set on the fixture's
// demo server, or for a refused connection the window pointed at a port nobody listens on. False
// with the reason when the text is not a fault.
bool Uygula(const Hata& hata, const QString& yontem, TForm1& ana, QString* sorun);
// Takes the fault away: no server faults, the window back on the fixture's server.
void Temizle(TForm1& ana);

// Shortens the client's silence limit so that "no answer" ends within a test (2 s instead of 60 s).
void SessizligiKisalt();

} // namespace HataMatrisi

Q_DECLARE_METATYPE(HataMatrisi::Hata)
