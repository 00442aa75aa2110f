#pragma once
// Parsed XML schemas kept between validations. Parsing a layout's schema set takes far longer than
// validating one document against it, so a program that validates many documents keeps each schema
// once, keyed by its file path and modification time: a schema file that changes on disk is parsed
// again on its next use. Safe to use from several threads (a parsed schema is only read while a
// document is validated; each validation has a context of its own).
//
//   QString erros;
//   if (!TCacheSchemas::Validar(xml, pasta + "/nfe_v4.00.xsd", erros)) ...
#include <QString>

namespace doda {

class TCacheSchemas {
public:
    // Raises EDODaException "Arquivo de Schema não especificado" for an empty name and
    // "Arquivo " CR LF + name + CR LF "Não encontrado" for a missing file; otherwise returns true when
    // the text is valid, else false with the violations (or the reason the text or the schema could
    // not be read) in msgErro. The text is read by the bounded reader of the platform (no DTD, no
    // entities, limited size and depth).
    static bool Validar(const QString& xml, const QString& arquivoSchema, QString& msgErro);
    // Forgets every parsed schema.
    static void Limpar();
    // How many schemas are kept.
    static int Quantidade();
};

} // namespace doda
