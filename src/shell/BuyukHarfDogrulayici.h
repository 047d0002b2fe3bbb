#pragma once
#include <QValidator>

// Makes an edit take its input in upper case the way the Windows edit control does it: the same
// mapping whatever the user's language, so a Turkish "i" becomes "I", never "İ". Credentials on the
// server and the folded search text were typed that way; the dotted capital would never match.
// Text set by the program stays as it is.
class BuyukHarfDogrulayici : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& girdi, int& konum) const override;
};
