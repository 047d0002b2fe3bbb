#pragma once
#include <QString>

class TClientDataSet;

// The rules of the account statement that do not depend on a window.

// Kind of a statement movement by its TURADI, compared exactly as stored (case-sensitive):
// 1 for "Tahsilat" or "Tediye" (collection or payment), 2 for any kind that contains "Fatura"
// (invoice), 0 for every other movement.
int HareketTuru(const QString& turadi);

// The running balance over the statement, first row to last in the table's order: the balance
// carried plus BORC − ALACAK of the row goes to BAKIYE, and D becomes "B" above 0, "A" below 0, one
// blank at 0. A closed table is left alone. An empty amount counts as 0. The carried balance is
// rounded to cents at every row, so that amounts that settle exactly leave the blank.
//
// Raises EHata with a Turkish text naming the missing field when BAKIYE, D, BORC or ALACAK is not in
// the table; the table is then unchanged.
void EkstreBakiyeHesapla(TClientDataSet& EKSTRE);
