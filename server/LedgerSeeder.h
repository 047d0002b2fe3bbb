#pragma once

class DemoDatabase;
class DemoRandom;

// The last touches of the account movements: now and then a dealer sends back part of a
// delivery and gets a return invoice (a credit on the account) a few days after the sale; then
// every document series is numbered in date order, as a real ledger is. The account of the demo's
// own user gets the documents that show every case of the account pages.
class LedgerSeeder {
public:
    static void seed(DemoDatabase& db, DemoRandom& rnd);
};
