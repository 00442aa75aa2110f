#include "doda/dfe/base/DODaXmlReader.h"

namespace doda {

TDODaXmlReader::TDODaXmlReader() : m_documento(std::make_unique<TDODaXmlDocument>()) {}

TDODaXmlReader::~TDODaXmlReader() = default;

QVariant TDODaXmlReader::ObterConteudo(const TDODaXmlNode* node, TTipoCampoXml tipo)
{
    return ConteudoDoNo(node, tipo);
}

QString TDODaXmlReader::LerCNPJouCPF(const TDODaXmlNode* node)
{
    if (!node) return QString();
    QString r = ObterConteudo(node->Filhos().Buscar(QStringLiteral("CNPJ")), tcxTexto).toString();
    if (r.trimmed().isEmpty()) r = ObterConteudo(node->Filhos().Buscar(QStringLiteral("CPF")), tcxTexto).toString();
    return r;
}

} // namespace doda
