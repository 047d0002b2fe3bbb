#pragma once
#include <QString>

#include <exception>

// The kind name of an error as the messages show it ("EConnectionError", "EHata", …).
QString HataTuruAdi(const std::exception& hata);
// The error's text (EHata's own text, else what()).
QString HataMetni(const std::exception& hata);
