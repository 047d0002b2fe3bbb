/*
 * Builds one printed report in two forms at once: each call appends escaped HTML to html_ and
 * matching text lines to plain_, in call order. The constructor writes the letterhead and the
 * title first. heading, paragraph, facts and table then follow in whatever order they are called.
 * html() wraps the body with a closing note, and pdf() hands the title, that HTML and the plain
 * lines to PdfFactory.
 */
#include "ReportDocument.h"
#include "DemoDate.h"
#include "PdfFactory.h"

#include <numeric>
#include <vector>

namespace {

QString esc(const QString& s) { return PdfFactory::escape(s); }

const char* kFirma = "TELMİRA OTOMOTİV SAN. VE TİC. A.Ş.";
const char* kAdres = "İkitelli OSB Oto Yedek Parçacılar Sitesi B Blok No:12 Başakşehir / İSTANBUL"
                     " · Tel: 0212 555 40 40 · İkitelli V.D. 8370041266";

} // namespace

ReportDocument::ReportDocument(const QString& title) : title_(title) {
    const QString printed = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    // The letterhead is a two-cell table, with the firm name over the address on the left and the
    // print time on the right; every text passes through PdfFactory::escape.
    html_ +=
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>%1</b><br/>"
                       "<span class=\"muted\">%2</span></td><td align=\"right\" class=\"muted\">%3</td></tr></table>"
                       "<h1>%4</h1>")
            .arg(esc(QString::fromUtf8(kFirma)), esc(QString::fromUtf8(kAdres)), esc(printed), esc(title));
    // The plain form is firm, address and print time, then a blank line before the content.
    plain_ << QString::fromUtf8(kFirma) << QString::fromUtf8(kAdres) << QStringLiteral("Düzenleme: %1").arg(printed)
           << QString();
}

void ReportDocument::heading(const QString& text) {
    html_ += QStringLiteral("<h2>%1</h2>").arg(esc(text));
    // A blank line and capitals mark a heading in the plain lines.
    plain_ << QString() << text.toUpper();
}

void ReportDocument::paragraph(const QString& text, bool muted) {
    html_ +=
        muted ? QStringLiteral("<p class=\"muted\">%1</p>").arg(esc(text)) : QStringLiteral("<p>%1</p>").arg(esc(text));
    plain_ << text;
}

void ReportDocument::facts(const QList<QPair<QString, QString>>& pairs) {
    html_ += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto& [label, value] : pairs) {
        html_ += QStringLiteral("<tr><td class=\"muted\">%1</td><td><b>%2</b></td></tr>").arg(esc(label), esc(value));
        plain_ << label + QStringLiteral(" ") + value;
    }
    html_ += QStringLiteral("</table>");
}

void ReportDocument::table(const QStringList& headers, const QList<QStringList>& rows, const QList<int>& numeric,
                           const QStringList& totals) {
    // The layout shares the width by the columns' weights: an amount, a date or a code gets
    // room for its longest value and its padding, a name wraps at its blanks beyond 16 characters.
    std::vector<int> weight(size_t(headers.size()), 5);
    // Amounts and short codes never break inside (a wrapped "1.792.859,24" reads as two numbers).
    std::vector<bool> nowrap(size_t(headers.size()), true);
    // A cell can only widen its column. A numeric or short cell asks for its length plus 3, and a
    // longer text cell for at most 16, which also lets it wrap. Cells beyond the header count are
    // ignored here.
    auto measure = [&](const QStringList& cells) {
        for (int c = 0; c < cells.size() && c < headers.size(); ++c) {
            const qsizetype n = cells[c].size();
            if (!numeric.contains(c) && n > 12)
                nowrap[size_t(c)] = false;
            weight[size_t(c)] =
                std::max(weight[size_t(c)], int(numeric.contains(c) || n <= 12 ? n + 3 : std::min<qsizetype>(n, 16)));
        }
    };
    // A header asks for its longest word plus 3, so it may wrap between words but not inside one.
    for (int c = 0; c < headers.size(); ++c)
        for (const QString& word : headers[c].split(u' '))
            weight[size_t(c)] = std::max(weight[size_t(c)], int(word.size()) + 3);
    for (const QStringList& r : rows)
        measure(r);
    measure(totals);
    const int sum = std::accumulate(weight.begin(), weight.end(), 0);
    auto cell = [&](const char* tag, int column, const QString& text, bool bold) {
        // Widths are integer percentages of the weight sum, at least 1: weights 15 and 16 give 48%
        // and 51%, so the total may fall short of 100. Only header cells carry a width.
        const QString width =
            qstrcmp(tag, "th") == 0
                ? QStringLiteral(" width=\"%1%\"").arg(std::max(1, weight[size_t(column)] * 100 / sum))
                : QString();
        const QString attributes =
            (numeric.contains(column) ? QStringLiteral(" align=\"right\"") : QString()) +
            (nowrap[size_t(column)] ? QStringLiteral(" style=\"white-space:nowrap\"") : QString());
        return QStringLiteral("<%1%2%3>%4</%1>")
            .arg(QLatin1String(tag), attributes, width, bold ? QStringLiteral("<b>%1</b>").arg(esc(text)) : esc(text));
    };
    html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" style=\"font-size:8pt\"><tr>");
    for (int c = 0; c < headers.size(); ++c)
        html_ += cell("th", c, headers[c], false);
    html_ += QStringLiteral("</tr>");
    plain_ << headers.join(QStringLiteral(" | "));
    auto row = [&](const QStringList& cells, bool bold) {
        html_ += QStringLiteral("<tr>");
        for (int c = 0; c < cells.size(); ++c)
            html_ += cell("td", c, cells[c], bold);
        html_ += QStringLiteral("</tr>");
        plain_ << cells.join(QStringLiteral(" | "));
    };
    for (const QStringList& r : rows)
        row(r, false);
    // With neither rows nor totals, one muted row spanning all columns says there are no records;
    // a totals row on its own is shown without it.
    if (rows.isEmpty() && totals.isEmpty()) {
        html_ += QStringLiteral("<tr><td colspan=\"%1\" class=\"muted\">Kayıt yok.</td></tr>").arg(headers.size());
        plain_ << QStringLiteral("Kayıt yok.");
    }
    if (!totals.isEmpty())
        row(totals, true);
    html_ += QStringLiteral("</table>");
}

QString ReportDocument::html() const {
    return QStringLiteral("<html><body>%1<p class=\"muted\">Bu belge Telmira Otomotiv B2B sistemi tarafından"
                          " elektronik ortamda düzenlenmiştir.</p></body></html>")
        .arg(html_);
}

QStringList ReportDocument::plainLines() const { return plain_; }

QByteArray ReportDocument::pdf() const { return PdfFactory::fromHtml(title_, html(), plain_); }
