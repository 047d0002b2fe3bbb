#pragma once
#include <QString>

#include <cstdint>
#include <functional>

class TSQLConnection;
class TServerMethods1Client;
class TSonucAkimi;

// A document the server sends as a stream with its announced length (a report, a payment
// receipt), saved under `yol` and opened with the desktop's program. In order: an older copy is
// deleted; the connection is opened directly (a failed open goes on to the caller); `getir` fetches
// the stream; the bytes are written only when their count equals the announced length, and any
// error of the fetch or the write is swallowed without a message; the file, when it exists now, is
// opened. True when the file was written.
bool AkimBelgesiAl(TSQLConnection& baglanti, const QString& yol,
                   const std::function<TSonucAkimi*(TServerMethods1Client& vekil, std::int64_t& boy)>& getir);
