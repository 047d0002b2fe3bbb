#pragma once

class DemoDatabase;
class DemoRandom;

// Returns of invoiced parts: now and then a dealer sends back part of a delivery and gets a
// return invoice (a credit on the account) a few days after the sale.
class ReturnSeeder {
public:
    static void seed(DemoDatabase& db, DemoRandom& rnd);
};
