#pragma once
// Splitting a text that holds several fiscal documents written one after the other (bare or
// processed, with or without an XML declaration and byte-order mark) into one text per document.
#include <QString>
#include <QStringList>

namespace doda {

// Each document ends at the first closing tag of one of the processed-document roots (tried in the
// order given) or, when none follows, at the first closing tag of the document element; the
// text left after a document is trimmed. Documents are cut while the rest still holds "</" + tagDFe + ">".
QStringList SepararDocumentosXml(const QString& texto, const QStringList& tagsProcessado, const QString& tagDFe);

} // namespace doda
