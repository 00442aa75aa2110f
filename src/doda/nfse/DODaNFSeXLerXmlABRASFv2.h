#pragma once
// Reader of the ABRASF 2.x layout: an RPS (service declaration "InfDeclaracaoPrestacaoServico",
// alone or inside "Rps"), an issued NFS-e ("Nfse"/"InfNfse") or the composite NFS-e of an answer
// with its cancellation and substitution groups; and the same document in the INI exchange form.
// Family base of the provider readers of the layout, which override single group readers.
#include "doda/nfse/DODaNFSeXLerXml.h"

namespace platform {
class TCustomIniFile;
}

namespace doda {

class TNFSeR_ABRASFv2 : public TNFSeRClass {
public:
    using TNo = const TDODaXmlNode*;

    explicit TNFSeR_ABRASFv2(IDODaNFSeXProvider* provider);
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_ABRASFv2"); }

    bool LerXml() override;
    // The INI form: Arquivo holds the INI text, or the name of a file holding it.
    virtual bool LerIni();

    virtual QDateTime LerDataHoraCancelamento(TNo no);
    virtual QDateTime LerDataHora(TNo no);
    virtual QDateTime LerDataEmissao(TNo no);
    virtual QDateTime LerDataEmissaoRps(TNo no);
    virtual QDateTime LerCompetencia(TNo no);
    virtual int LerCodigoPaisServico(TNo no);
    virtual int LerCodigoPaisTomador(TNo no);
    virtual void LerInfNfse(TNo no);
    virtual void LerPrestadorServico(TNo no);
    virtual void LerEnderecoPrestador(TNo no, const QString& grupo);
    virtual void LerInfDeclaracaoPrestacaoServico(TNo no);
    virtual void LerListaServicos(TNo no);
    virtual void LerServicos(TNo no);
    virtual void LerServico(TNo no);
    virtual void LerValores(TNo no);
    virtual void LerEnderecoTomador(TNo no);
    virtual void LerConstrucaoCivil(TNo no);

    using TIni = platform::TCustomIniFile;
    virtual void LerIniIdentificacaoNFSe(const TIni& ini);
    virtual void LerIniIdentificacaoRps(const TIni& ini);
    virtual void LerIniRpsSubstituido(const TIni& ini);
    virtual void LerIniNFSeSubstituicao(const TIni&) {}
    virtual void LerIniNFSeCancelamento(const TIni& ini);
    virtual void LerIniPrestador(const TIni& ini);
    virtual void LerIniTomador(const TIni& ini);
    virtual void LerIniIntermediario(const TIni& ini);
    virtual void LerIniSecaoExtra1(const TIni&) {}
    virtual void LerIniConstrucaoCivil(const TIni& ini);
    virtual void LerIniServico(const TIni& ini);
    virtual void LerIniListaItens(const TIni&) {}
    virtual void LerIniSecaoExtra2(const TIni&) {}
    virtual void LerIniQuartos(const TIni&) {}
    virtual void LerIniSecaoExtra3(const TIni&) {}
    virtual void LerIniSecaoExtra4(const TIni&) {}
    virtual void LerIniSecaoExtra5(const TIni&) {}
    virtual void LerIniItens(const TIni& ini);
    virtual void LerIniItensValores(const TIni&) {}
    virtual void LerIniItemExtra(const TIni&, TItemServicoCollectionItem&, int) {}
    virtual void LerIniItemIndice(const TIni&, int) {}
    virtual void LerIniComercioExterior(const TIni&) {}
    virtual void LerIniSecaoExtra6(const TIni&) {}
    virtual void LerIniEvento(const TIni&) {}
    virtual void LerIniSecaoExtra7(const TIni&) {}
    virtual void LerIniSecaoExtra8(const TIni&) {}
    virtual void LerIniValores(const TIni& ini);
    virtual void LerIniSecaoExtra9(const TIni&) {}
    virtual void LerIniSecaoExtra10(const TIni&) {}
    virtual void LerIniOrgaoGerador(const TIni& ini);
    virtual void LerIniSecaoExtra11(const TIni&) {}

    virtual bool LerXmlNfse(TNo raiz);
    bool LerXmlRps(TNo raiz);

    // Largest INI file LerIni opens.
    static constexpr qint64 kTamanhoMaximoIni = 16 * 1024 * 1024;

protected:
    void LerRps(TNo no);
    void LerIdentificacaoRps(TNo no);
    void LerPrestador(TNo no);
    void LerIdentificacaoPrestador(TNo no);
    void LerTomadorServico(TNo no);
    void LerIdentificacaoTomador(TNo no);
    void LerContato(TNo no, TContato& contato);
    void LerIntermediario(TNo no);
    void LerValoresNfse(TNo no);
    void LerNfseCancelamento(TNo raiz);
    void LerNfseSubstituicao(TNo raiz);
    void CompletarValores(bool comTaxaTurismo);
    void LerEndereco(TNo grupo, TEndereco& e, bool tomador);

    static QDateTime Data(TNo no, const QString& nome, TTipoCampoXml tipo);
    // A key of an INI section (the default when it is missing), and one read as a number (0 when
    // it is none).
    static QString IniTexto(const TIni& ini, const QString& secao, const char* chave, const QString& padrao = {});
    static double IniDecimal(const TIni& ini, const QString& secao, const char* chave);
    // Line breaks of an INI text as the provider's line-break marker.
    QString IniQuebras(const QString& texto) const;
    // "&amp;" back to "&" in a name (one pass).
    static QString Nome(const QString& texto);
    // The provider's line-break marker back to a line break.
    QString Linhas(const QString& texto) const;
    QString CpfCnpjAlternativas(TNo no, bool direto) const;
    QString MunicipioUF(int codigo) const;
    QString QuebraDeLinha;
};

} // namespace doda
