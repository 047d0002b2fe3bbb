#pragma once

class TServerMethods1Client;
class TSiparisDipAyrinti;

// Fetches the footer of order `idno` (the customer number is not sent: 0) and copies it into
// `asagi`. A footer the server answers as null leaves `asagi` as it was.
void SiparisDipAl(TServerMethods1Client& vekil, int idno, TSiparisDipAyrinti& asagi);
