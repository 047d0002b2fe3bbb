#pragma once
#include <functional>

class TSQLConnection;
class TServerMethods1Client;

// How a remote operation opens its connection.
enum class BaglantiAcilisi {
    Mesajli,  // BaglantiKontrol with its connection message (the usual way)
    Mesajsiz, // BaglantiKontrol without the message: the caller reports the failure
    Dogrudan, // one plain open, no retries; its error reaches the caller
};

// One remote operation, the one way every page and dialog calls the server: opens `baglanti` as
// asked, runs `is` with a proxy made on it, frees the proxy and closes the connection on every
// path, an escaping error included (the error then goes on to the caller). False when the
// connection could not be opened, in which case `is` did not run.
//
// On the interface thread the call blocks, as the pages' handlers expect, and shows the wait
// cursor meanwhile; no events are processed. On a worker it only calls.
bool UzakCagir(TSQLConnection& baglanti, BaglantiAcilisi acilis, const std::function<void(TServerMethods1Client&)>& is);
