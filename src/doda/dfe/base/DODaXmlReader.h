#pragma once
// Base of every tree-based document reader: it owns the document into which the derived reader
// loads the text to read, and offers the typed read of an element.
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

#include <QString>
#include <QVariant>

namespace doda {

class TDODaXmlReader {
public:
    TDODaXmlReader();
    virtual ~TDODaXmlReader();
    TDODaXmlReader(const TDODaXmlReader&) = delete;
    TDODaXmlReader& operator=(const TDODaXmlReader&) = delete;

    QString Arquivo; // the XML text to read, set by the caller

    TDODaXmlDocument& Documento() { return *m_documento; }

    // Loads Arquivo into Documento and fills the target; true on success.
    virtual bool LerXml() = 0;
    // ConteudoDoNo of the node (an absent node gives the empty value: empty text, 0 or false).
    virtual QVariant ObterConteudo(const TDODaXmlNode* node, TTipoCampoXml tipo);
    // The text of the child named exactly "CNPJ"; when that is blank, the text of the child "CPF".
    QString LerCNPJouCPF(const TDODaXmlNode* node);

private:
    std::unique_ptr<TDODaXmlDocument> m_documento;
};

} // namespace doda
