#pragma once
// Base of every NFS-e document writer (ABRASF, national standard and the layouts of municipal
// systems): the options and switches that shape the output, the identifiers of RPS and
// declaration, the CNPJ/CPF elements, the service description built from the items, the service
// item code formats, the rate normalisation, the municipality lookup, the service-code table and
// the IBS/CBS groups of the tax reform. The base writes no document itself: GerarXml is the
// layout's. Writers never stop on a bad value; they collect alerts.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXmlWriter.h"
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXConversao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace doda {

class IDODaNFSeXProvider;

// The service-code table of the file (or the built-in one), parsed once and shared while the file
// stays as it is.
std::shared_ptr<const TNFSeTabServicos> TabServicosCompartilhada(const QString& iniTabServicos);

class TXmlWriterOptions : public TDODaXmlWriterOptions {
public:
    bool GerarTodasSecoes = false;
    bool Documentar = false;
};

class TNFSeWClass : public TDODaXmlWriter {
public:
    // Keeps the provider and sets the defaults (a layout sets its own in its constructor).
    explicit TNFSeWClass(IDODaNFSeXProvider* provider);
    ~TNFSeWClass() override;

    virtual QString NomeClasse() const { return QStringLiteral("TNFSeWClass"); }
    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    bool MontarDocumento() override { return GerarXml(); }
    // The layout's document; the base raises "<class>.GerarXml, não implementado".
    virtual bool GerarXml();
    virtual void Configuracao();
    virtual void GerarIdRps();
    virtual void GerarIdDeclaracao();
    virtual std::unique_ptr<TDODaXmlNode> GerarCNPJ(const QString& cnpj);
    virtual std::unique_ptr<TDODaXmlNode> GerarCpfCnpj(const QString& cpfCnpj);

    // IBS/CBS groups (each returns a detached element, or null when the group is absent).
    // Whether the DPS's group has anything to say: a recipient, a property or a classification.
    bool TemIBSCBS() const;
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLIBSCBS(TIBSCBSDPS& grupo);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLDestinatario(TDadosdaPessoa& dest);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLImovel(TDadosimovel& imovel);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoNacional(TenderImovel& endereco);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoExterior(TendExt& endereco);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLValores(Tvalorestrib& valores);
    virtual std::vector<std::unique_ptr<TDODaXmlNode>> GerarXMLDocumentos();
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLgIBSCBS(TgIBSCBS& grupo);
    virtual std::unique_ptr<TDODaXmlNode> GerarXMLgTribRegular(TgTribRegular& grupo);
    std::unique_ptr<TDODaXmlNode> GerarXMLgRefNFSe(TgRefNFSeCollection& lista);
    std::unique_ptr<TDODaXmlNode> GerarXMLEnderecoDest(Tender& endereco);
    std::unique_ptr<TDODaXmlNode> GerarXMLgReeRepRes();
    std::unique_ptr<TDODaXmlNode> GerarXMLTrib(Ttrib& trib);
    std::unique_ptr<TDODaXmlNode> GerarXMLgDif(TgDif& grupo);
    std::unique_ptr<TDODaXmlNode> GerarIBSCBSNfse();

    TXmlWriterOptions& GetOpcoes() { return static_cast<TXmlWriterOptions&>(Opcoes()); }
    // Rebuilds the service description from the items in the chosen form.
    void MontarDiscriminacao();
    static QString FormatarItemServico(const QString& codigo, int formato);
    double NormatizarAliquota(double aliquota, bool dividir100) const;
    void ObterNomeMunicipioUF(int codigo, QString& uf, QString& nome) const;
    void CarregarTabServicos(bool somenteUmaVez = true);
    QString ObterDescricaoServico(const QString& codigo);

    // The document text (ConteudoTxt when the layout writes plain text, else the XML).
    QString TextoGerado();
    // A moment as year-month-day "T" hours:minutes:seconds followed by its UTC offset as the
    // component's time-zone settings give it (the system's, the state's, or the fixed text).
    QString DataHoraFuso(const QDateTime& dataHora, const QString& uf) const;

    TNFSe* FNFSe = nullptr;
    TVersaoNFSe VersaoNFSe = TVersaoNFSe::ve100;
    TDODaTipoAmbiente Ambiente = TDODaTipoAmbiente::taProducao;
    int CodMunEmit = 0;
    QString Usuario, Senha, ChaveAcesso, ChaveAutoriz, FraseSecreta, CNPJPrefeitura;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    QString CNPJEmitente;
    TTimeZoneConf TimeZoneConf; // the component's, copied by the provider
    TTipoCampoXml FormatoEmissao = TTipoCampoXml::tcxDataHora;
    TTipoCampoXml FormatoCompetencia = TTipoCampoXml::tcxDataHora;
    int FormatoItemListaServico = 0;
    TFormatoDiscriminacao FormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
    TTipoCampoXml FormatoAliq = TTipoCampoXml::tcxDecimal4;
    bool DivAliq100 = false;
    int NrMinExigISS = 1, NrMaxExigISS = 1, NrOcorrItemListaServico = 1;
    bool GerarIDRps = false, GerarNSRps = true;
    const platform::TCustomIniFile* IniParams = nullptr;
    int NrOcorrtpOper = 0, NrOcorrindDest = 1, NrOcorrCST = 1, NrOcorrcCredPres = 0, NrOcorrCSTReg = 1;
    bool GerarDest = true, GerarImovel = true, GerarGrupoReeRepRes = true, GerargTribRegular = true,
         GerargDif = true;
    int NrOcorrindFinal = 0, NrOcorrcIndOp = 1, NrOcorrfinNFSe = 1;
    QString TagIBSCBS = QStringLiteral("IBSCBS");
    QString TagCST = QStringLiteral("CST");
    QString TagCSTReg = QStringLiteral("CSTReg");
    bool SemIdInfNFSe = false, SemIdDPS = false;
    int NrMinSerieDPS = 1;
    int ModonNFSe = 1;
    bool TabServicosCarregada = false;
    QStringList ConteudoTxt;

protected:
    // One simple element (text, integer, two-place decimal or date) with no description.
    std::unique_ptr<TDODaXmlNode> Campo(TTipoCampoXml tipo, const QString& tag, int min, int max, int ocorrencia,
                                        const QVariant& valor, const QString& id = QStringLiteral("#1"),
                                        const QString& descricao = QString());
    void Anexar(TDODaXmlNode& pai, std::unique_ptr<TDODaXmlNode> filho);
    // The CNPJ/CPF, else the NIF, else the reason for no NIF.
    void GerarIdentificacao(TDODaXmlNode& pai, const QString& cnpjCpf, const QString& nif, TNaoNIF cNaoNIF);

    IDODaNFSeXProvider* FAOwner;
    std::shared_ptr<const TNFSeTabServicos> FTabServicos;
};

} // namespace doda
