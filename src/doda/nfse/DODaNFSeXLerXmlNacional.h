#pragma once
// Reader of the national-standard layout: an issued note (root "NFSe", group "infNFSe" with the
// issuer, the computed values and the whole declaration) or a declaration alone ("DPS").
#include "doda/nfse/DODaNFSeXLerXml.h"

namespace doda {

class TNFSeR_PadraoNacional : public TNFSeRClass {
public:
    explicit TNFSeR_PadraoNacional(IDODaNFSeXProvider* provider);

    QString NomeClasse() const override { return QStringLiteral("TNFSeR_PadraoNacional"); }
    bool LerXml() override;

    // A date and time as written (time zone and fractions dropped, no conversion); invalid when
    // the text holds no date.
    static QDateTime DataHoraComoEscrita(const QString& texto);

protected:
    void LerXMLinfNFSe(const TDODaXmlNode* raiz);
    void LerXMLemit(const TDODaXmlNode* no);
    void LerXMLValoresNFSe(const TDODaXmlNode* no);
    void LerXMLinfDPS(const TDODaXmlNode* no);
    void LerXMLSubstituicao(const TDODaXmlNode* no);
    void LerXMLPrestador(const TDODaXmlNode* no);
    void LerXMLTomador(const TDODaXmlNode* no);
    void LerXMLIntermediario(const TDODaXmlNode* no);
    void LerXMLServico(const TDODaXmlNode* no);
    void LerXMLValores(const TDODaXmlNode* no);
    void LerXMLTributacao(const TDODaXmlNode* no);
    void ValoresDerivados();
    void LerEnderecoParte(const TDODaXmlNode* end, TEndereco& e, bool soVazios, bool consultar);
    void LerEnderecoSimples(const TDODaXmlNode* end, TEndereco& e);
    QDateTime DataHora(const TDODaXmlNode* no, const QString& nome) const;
    QString ComQuebras(const QString& texto) const;
};

} // namespace doda
