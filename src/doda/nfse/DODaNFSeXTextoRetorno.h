#pragma once
// The clean-up steps of a returned NFS-e answer, each in one pass over the text. Every function
// gives exactly what its counterpart of the DFe base gives (named beside it); they exist because
// an answer of a large lot goes through several of them before it is parsed, and the counterparts
// make one pass per pattern (or build a text per character reference). Those that only shorten
// the text work in the text given (move it in to spare a copy).
#include <QString>

namespace doda {

// DecodeHTMLEntities: "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and numeric references back to
// their characters; anything else left as it is.
QString TextoRetornoDecodificado(QString texto);
// RetirarEspacosEntreTags: line breaks removed, then the blanks right before a "<" or right after
// a ">".
QString TextoRetornoSemEspacosEntreTags(QString xml);
// RemoverPrefixosNamespace: the usual namespace prefixes of answers taken off the element names.
QString TextoRetornoSemPrefixos(QString xml);
// NormalizarTextoRetorno (which it calls when the text holds anything that step changes).
QString TextoRetornoNormalizado(const QString& texto);

} // namespace doda
