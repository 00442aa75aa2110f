#pragma once
// The one way XML from outside (answers of the authorities, documents received, files read back) is
// parsed into a libxml2 document. The rules hold for every reader:
// - a document type declaration (DTD) is refused at once, so no entity can be declared: a fiscal
//   message never carries one, and entities expanded on reading could grow a small text into
//   hundreds of megabytes or pull in local files;
// - nothing is fetched from the network;
// - nesting depth and text sizes stay within libxml2's own limits (the "huge" option is never set);
// - errors are returned to the caller, never printed.
#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

namespace platform {

// Text of the refusal of a document type declaration.
QString XmlMensagemDtdRecusada();

// Parses the bytes. `codificacao` forces the encoding ("UTF-8" for text that is already decoded);
// nullptr takes it from the declaration. `opcoesExtras` adds libxml2 parse options (such as
// XML_PARSE_NOBLANKS); options that load a DTD or substitute entities are ignored. Returns the
// document (the caller frees it with xmlFreeDoc), or nullptr with the reason in `erro` and, when the
// parser knows it, the line in `linha`.
xmlDocPtr LerXmlMemoria(const QByteArray& bytes, const char* codificacao, QString& erro, int* linha = nullptr,
                        int opcoesExtras = 0);

// The same for a file.
xmlDocPtr LerXmlArquivo(const QString& arquivo, QString& erro, int* linha = nullptr, int opcoesExtras = 0);

} // namespace platform
