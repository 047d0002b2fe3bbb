#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A printed document of the distributor (receipts, account reports): a letterhead, a title,
// paragraphs and tables, made into a PDF through PdfFactory. The same content gives the plain
// lines used when no fonts are at hand.
class ReportDocument {
public:
    explicit ReportDocument(const QString& title);

    void heading(const QString& text);
    void paragraph(const QString& text, bool muted = false);
    // Label/value pairs in two columns.
    void facts(const QList<QPair<QString, QString>>& pairs);
    // `numeric` marks the right-aligned columns; a last row `totals` is set in bold.
    void table(const QStringList& headers, const QList<QStringList>& rows, const QList<int>& numeric = {},
               const QStringList& totals = {});

    QString html() const;
    QStringList plainLines() const;
    QByteArray pdf() const;

private:
    QString title_;
    QString html_;
    QStringList plain_;
};
