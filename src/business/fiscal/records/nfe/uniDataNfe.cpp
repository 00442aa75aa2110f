#include "business/fiscal/records/nfe/uniDataNfe.h"

#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/fiscal/integration/libDfe.h"
#include "business/fiscal/integration/libbacen.h"
#include "business/fiscal/integration/libdoda.h"
#include "business/fiscal/integration/libibge.h"
#include "business/fiscal/integration/uniDodaEnums.h"
#include "business/fiscal/integration/uniIbptTexto.h"
#include "business/fiscal/records/nfe/uniDataFiscalNumero.h"
#include "business/fiscal/records/nfe/uniDataNfeDet.h"
#include "business/fiscal/records/nfe/uniDataNfeGrupos.h"
#include "business/fiscal/records/nfe/uniDataNfeMapa.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "case/libCase.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libversion.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDialogs.h"

#include <QRandomGenerator>

namespace ordavo {

using namespace doda;
using platform::traced;

namespace {

const QString kNfeIndisponivel = QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!");

// The record's actions, by exact name; their routines come with the note's workflow.
const QStringList kNfeAcoes{
    QStringLiteral("AGERAR"),       QStringLiteral("ATRANSMITIR"),      QStringLiteral("ACANCELAR"),
    QStringLiteral("ACANCELARSUBST"), QStringLiteral("ACONSULTAR"),     QStringLiteral("AEPEC"),
    QStringLiteral("AATORINTERESSADO"), QStringLiteral("AEVENTO"),      QStringLiteral("AEMAIL"),
    QStringLiteral("ACARTA"),       QStringLiteral("AINSUCESSO"),       QStringLiteral("AINUTILIZA"),
    QStringLiteral("AMASSA"),       QStringLiteral("ACADASTRO"),        QStringLiteral("ASTATUS"),
    QStringLiteral("AIBPT"),        QStringLiteral("ANUMEROS"),         QStringLiteral("AXML"),
    QStringLiteral("AXMLCARREGA"),  QStringLiteral("AXMLADICIONA"),     QStringLiteral("AADMCSC"),
    QStringLiteral("ALOG")};

// The issuer columns of the note and the company columns they come from.
const QStringList kNfeColunasEmitente{
    QStringLiteral("NFE_EMIT_CNPJCPF"),         QStringLiteral("NFE_EMIT_IE"),
    QStringLiteral("NFE_EMIT_IEST"),            QStringLiteral("NFE_EMIT_IM"),
    QStringLiteral("NFE_EMIT_CNAE"),            QStringLiteral("NFE_EMIT_CRT"),
    QStringLiteral("NFE_EMIT_XNOME"),           QStringLiteral("NFE_EMIT_XFANT"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_XLGR"),  QStringLiteral("NFE_EMIT_ENDEREMIT_NRO"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_XCPL"),  QStringLiteral("NFE_EMIT_ENDEREMIT_XBAIRRO"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_CMUN"),  QStringLiteral("NFE_EMIT_ENDEREMIT_XMUN"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_CEP"),   QStringLiteral("NFE_EMIT_ENDEREMIT_UF"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_CPAIS"), QStringLiteral("NFE_EMIT_ENDEREMIT_XPAIS"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_FONE"),  QStringLiteral("NFE_TOTAL_ISSQNTOT_CREGTRIB"),
    QStringLiteral("NFE_EMIT_ISUFEMIT")};
const QStringList kNfeColunasEmpresa{
    QStringLiteral("EMP_DOCCNPJ"),    QStringLiteral("EMP_DOCIE"),      QStringLiteral("EMP_DOCIEST"),
    QStringLiteral("EMP_DOCIM"),      QStringLiteral("EMP_DOCCNAE"),    QStringLiteral("EMP_REGIME"),
    QStringLiteral("EMP_RAZAO"),      QStringLiteral("EMP_FANTASIA"),   QStringLiteral("EMP_ENDLOG"),
    QStringLiteral("EMP_ENDNUM"),     QStringLiteral("EMP_ENDCOM"),     QStringLiteral("EMP_ENDBAI"),
    QStringLiteral("EMP_ENDMUNCOD"),  QStringLiteral("EMP_ENDMUN"),     QStringLiteral("EMP_ENDCEP"),
    QStringLiteral("EMP_ENDUF"),      QStringLiteral("EMP_ENDPAISCOD"), QStringLiteral("EMP_ENDPAIS"),
    QStringLiteral("EMP_ENDFONE"),    QStringLiteral("EMP_REGIMEISS"),  QStringLiteral("EMP_DOCSUFRAMA")};

// The recipient columns of the note and the person columns they come from.
const QStringList kNfeColunasDestinatario{
    QStringLiteral("NFE_DEST_CNPJCPF"),         QStringLiteral("NFE_DEST_IE"),
    QStringLiteral("NFE_DEST_XNOME"),           QStringLiteral("NFE_DEST_IDESTRANGEIRO"),
    QStringLiteral("NFE_DEST_ENDERDEST_FONE"),  QStringLiteral("NFE_DEST_ENDERDEST_XLGR"),
    QStringLiteral("NFE_DEST_ENDERDEST_NRO"),   QStringLiteral("NFE_DEST_ENDERDEST_XCPL"),
    QStringLiteral("NFE_DEST_ENDERDEST_XBAIRRO"), QStringLiteral("NFE_DEST_ENDERDEST_CMUN"),
    QStringLiteral("NFE_DEST_ENDERDEST_XMUN"),  QStringLiteral("NFE_DEST_ENDERDEST_CEP"),
    QStringLiteral("NFE_DEST_ENDERDEST_UF"),    QStringLiteral("NFE_DEST_ENDERDEST_CPAIS"),
    QStringLiteral("NFE_DEST_ENDERDEST_XPAIS"), QStringLiteral("NFE_DEST_EMAIL"),
    QStringLiteral("NFE_DEST_INDIEDEST"),       QStringLiteral("NFE_DEST_ISUF"),
    QStringLiteral("NFE_DEST_IM")};
const QStringList kNfeColunasPessoa{
    QStringLiteral("PES_DOCCPF"),   QStringLiteral("PES_DOCIE"),       QStringLiteral("PES_RAZAO"),
    QStringLiteral("PES_DOCIDESTRANGEIRO"), QStringLiteral("PES_ENDFONE1"), QStringLiteral("PES_ENDLOG"),
    QStringLiteral("PES_ENDNUM"),   QStringLiteral("PES_ENDCOM"),      QStringLiteral("PES_ENDBAI"),
    QStringLiteral("PES_ENDMUNCOD"), QStringLiteral("PES_ENDMUN"),     QStringLiteral("PES_ENDCEP"),
    QStringLiteral("PES_ENDUF"),    QStringLiteral("PES_ENDPAISCOD"),  QStringLiteral("PES_ENDPAIS"),
    QStringLiteral("PES_EMAIL"),    QStringLiteral("PES_CONTRIBUINTE"), QStringLiteral("PES_DOCSUFRAMA"),
    QStringLiteral("PES_DOCIM")};

// The twelve place-name fields whose leaving recomputes the codes.
const QStringList kNfeCamposLocais{
    QStringLiteral("NFE_EMIT_ENDEREMIT_XMUN"), QStringLiteral("NFE_EMIT_ENDEREMIT_UF"),
    QStringLiteral("NFE_EMIT_ENDEREMIT_XPAIS"), QStringLiteral("NFE_DEST_ENDERDEST_XMUN"),
    QStringLiteral("NFE_DEST_ENDERDEST_UF"),   QStringLiteral("NFE_DEST_ENDERDEST_XPAIS"),
    QStringLiteral("NFE_RETIRADA_XMUN"),       QStringLiteral("NFE_RETIRADA_UF"),
    QStringLiteral("NFE_RETIRADA_XPAIS"),      QStringLiteral("NFE_ENTREGA_XMUN"),
    QStringLiteral("NFE_ENTREGA_UF"),          QStringLiteral("NFE_ENTREGA_XPAIS")};

// The columns of the current note row, by name, for the mapping.
class TNfeLinhaCaso : public nfemapa::TNfeLinha {
public:
    explicit TNfeLinhaCaso(TCaseForm& c) : FCaso(c) {}
    const platform::data::TField* Campo(const QString& nome) const override
    {
        TCaseField* f = FCaso.FieldByName(nfemapa::NfeColunaFisica(nome));
        return f ? f->GetField() : nullptr;
    }

private:
    TCaseForm& FCaso;
};

} // namespace

TCaseNfe::TCaseNfe(TCaseManager* manager)
    : CaseEmpresa(std::make_unique<TCaseEmpresa>(manager)),
      CasePessoa(std::make_unique<TCasePessoa>(manager)),
      CaseDet(std::make_unique<TCaseNfeDet>(manager)),
      CaseDetArma(std::make_unique<TCaseNfeDetArma>(manager)),
      CaseDetGCred(std::make_unique<TCaseNfeDetGCred>(manager)),
      CaseDetDi(std::make_unique<TCaseNfeDetDi>(manager)),
      CaseDetDiAdi(std::make_unique<TCaseNfeDetDiAdi>(manager)),
      CaseDetExport(std::make_unique<TCaseNfeDetExport>(manager)),
      CaseDetRastro(std::make_unique<TCaseNfeDetRastro>(manager)),
      CaseDetOrigComb(std::make_unique<TCaseNfeDetOrigComb>(manager)),
      CaseRef(std::make_unique<TCaseNfeRef>(manager)),
      CaseReboque(std::make_unique<TCaseNfeReboque>(manager)),
      CaseVol(std::make_unique<TCaseNfeVol>(manager)),
      CaseDup(std::make_unique<TCaseNfeDup>(manager)),
      CasePag(std::make_unique<TCaseNfePag>(manager)),
      FManager(manager),
      FNumeracao(std::make_unique<TCaseFiscalNumero>(manager))
{
    DefinitionFile = QStringLiteral("NFE.xml");
}

TCaseNfe::~TCaseNfe() = default;

void TCaseNfe::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        TratarEvento(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresa.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_UUID"))) f->LookupCase = CasePessoa.get();
    DetailLink(QStringLiteral("DET"), *CaseDet);
    DetailLink(QStringLiteral("REF"), *CaseRef);
    DetailLink(QStringLiteral("REBOQUE"), *CaseReboque);
    DetailLink(QStringLiteral("VOL"), *CaseVol);
    DetailLink(QStringLiteral("DUP"), *CaseDup);
    DetailLink(QStringLiteral("PAG"), *CasePag);
    PreencheListas();
}

void TCaseNfe::PreencheListas()
{
    CaseListaEnum<TTipoNFe>(*this, QStringLiteral("NFE_IDE_TPNF"));
    CaseListaEnum<TdfeDestinoOperacao>(*this, QStringLiteral("NFE_IDE_IDDEST"));
    CaseListaEnum<TDODaTipoImpressao>(*this, QStringLiteral("NFE_IDE_TPIMP"));
    CaseListaEnum<TDODaTipoEmissao>(*this, QStringLiteral("NFE_IDE_TPEMIS"),
                                   {QStringLiteral("teNormal"), QStringLiteral("teDPEC"), QStringLiteral("teFSDA"),
                                    QStringLiteral("teSVCAN"), QStringLiteral("teSVCRS"), QStringLiteral("teOffLine")});
    CaseListaEnum<TDODaTipoAmbiente>(*this, QStringLiteral("NFE_IDE_TPAMB"));
    CaseListaEnum<TdfeFinalidadeNFe>(*this, QStringLiteral("NFE_IDE_FINNFE"));
    CaseListaEnum<TdfeConsumidorFinal>(*this, QStringLiteral("NFE_IDE_INDFINAL"));
    CaseListaEnum<TdfePresencaComprador>(*this, QStringLiteral("NFE_IDE_INDPRES"));
    CaseListaEnum<TindIntermed>(*this, QStringLiteral("NFE_IDE_INDINTERMED"));
    CaseListaEnum<TDODaProcessoEmissao>(*this, QStringLiteral("NFE_IDE_PROCEMI"));
    CaseListaEnum<TdfeCRT>(*this, QStringLiteral("NFE_EMIT_CRT"));
    CaseListaEnum<TindIEDest>(*this, QStringLiteral("NFE_DEST_INDIEDEST"));
    CaseListaEnum<TRegTribISSQN>(*this, QStringLiteral("NFE_TOTAL_ISSQNTOT_CREGTRIB"));
    CaseListaEnum<TdfeModalidadeFrete>(*this, QStringLiteral("NFE_TRANSP_MODFRETE"));
    CaseListaEnum<TtpGuia>(*this, QStringLiteral("NFE_AGROP_GUIA_TPGUIA"));
    CaseListaEnum<TtpEnteGov>(*this, QStringLiteral("NFE_IDE_GCOMPRAGOV_TPENTEGOV"));
    CaseListaEnum<TtpOperGov>(*this, QStringLiteral("NFE_IDE_GCOMPRAGOV_TPOPERGOV"));
    CaseListaEnum<TtpNFDebito>(*this, QStringLiteral("NFE_IDE_TPNFDEBITO"));
    CaseListaEnum<TtpNFCredito>(*this, QStringLiteral("NFE_IDE_TPNFCREDITO"));
    QString paises;
    BacenPaisesNomes(paises);
    const QStringList nomes = paises.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const char* campo : {"NFE_EMIT_ENDEREMIT_XPAIS", "NFE_DEST_ENDERDEST_XPAIS", "NFE_RETIRADA_XPAIS",
                              "NFE_ENTREGA_XPAIS"})
        if (TCaseField* f = FieldByName(QString::fromLatin1(campo))) {
            f->LISTITEMS = nomes;
            f->LISTVALUES = nomes;
        }
}

void TCaseNfe::TratarEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    using C = TCaseEventCode;
    switch (code) {
    case C::cevDefaultValues:
        if (phase == cepAfter) DefaultValues();
        break;
    case C::cevDelete:
        if (phase == cepBefore && !PodeExcluir()) {
            DialogError(QStringLiteral("Por segurança o sistema não permitirá a exclusão desta nota!\r\nO sistema impede a "
                                       "exclusão quando o status está como \"transmitido\" ou \"cancelado\", ou quando o "
                                       "protocolo de envio ou de cancelamento está preenchido!"));
            platform::Abort();
        }
        break;
    case C::cevSave:
        if (phase == cepBefore) {
            AntesDeSalvar();
        } else {
            AtualizaDadosEmpresa();
            AtualizaDadosPessoa();
        }
        break;
    case C::cevAction:
        if (phase == cepBefore) ExecutaAcao(name);
        break;
    case C::cevReport:
        if (phase == cepBefore) ExecutaRelatorio(name);
        break;
    case C::cevFieldButton:
        if (phase != cepBefore) break;
        for (const char* grupo : {"NFE_EMIT_ENDEREMIT_", "NFE_DEST_ENDERDEST_", "NFE_RETIRADA_", "NFE_ENTREGA_"}) {
            const QString g = QString::fromLatin1(grupo);
            if (name == g + QStringLiteral("XLGR"))
                ConsultarCep(*this, g + QStringLiteral("XLGR"), g + QStringLiteral("XCPL"), g + QStringLiteral("XBAIRRO"),
                             g + QStringLiteral("XMUN"), g + QStringLiteral("UF"), g + QStringLiteral("CEP"));
        }
        if (name == QLatin1String("NFE_TRANSP_TRANSPORTA_XNOME")) CapturaDadosTransportadora();
        break;
    case C::cevControlExit: {
        if (phase != cepAfter) break;
        auto editado = [this](const QString& campo) {
            TCaseField* f = FieldByName(campo);
            return f && f->GetValueEdited();
        };
        if (name == QLatin1String("NFE_CALCULOAUTO")) ControleCalculosAutomaticos();
        else if (name == QLatin1String("EMP_UUID")) CapturaDadosEmpresa(editado(name));
        else if (name == QLatin1String("PES_UUID")) CapturaDadosPessoa(editado(name));
        else if (kNfeCamposLocais.contains(name)) CapturaCodigosLocais(name);
        else if (name == QLatin1String("NFE_IDE_MOD") && editado(name)) {
            const int modelo = GetValueInteger(name);
            if (modelo == 55) SetValueInteger(QStringLiteral("NFE_IDE_SERIE"), Ajustes().GetConfigValueInt(QStringLiteral("cfgSerieNfe")));
            else if (modelo == 65)
                SetValueInteger(QStringLiteral("NFE_IDE_SERIE"), Ajustes().GetConfigValueInt(QStringLiteral("cfgSerieNfce")));
        }
        break;
    }
    case C::cevDatasetInsert:
        if (phase == cepAfter && !GetValueStr(QStringLiteral("EMP_UUID")).isEmpty()) CapturaDadosEmpresa(false);
        break;
    case C::cevDatasetPost:
        if (phase == cepBefore) {
            if (GetValueStr(QStringLiteral("NFE_AUTXML_CNPJCPF")).isEmpty()) {
                const int modelo = GetValueInteger(QStringLiteral("NFE_IDE_MOD"));
                const QString chave = modelo == 65 ? QStringLiteral("cfgNFCeCpfCnpjAut") : QStringLiteral("cfgNFeCpfCnpjAut");
                if (modelo == 55 || modelo == 65)
                    SetValueStr(QStringLiteral("NFE_AUTXML_CNPJCPF"), Ajustes().GetConfigValue(chave));
            }
        } else {
            CalculaTributosAproximados();
        }
        break;
    default:
        break;
    }
}

void TCaseNfe::DefaultValues()
{
    auto vazio = [this](const char* campo) {
        TCaseField* f = FieldByName(QString::fromLatin1(campo));
        return f && f->IsEmpty();
    };
    ControleCalculosAutomaticos();
    if (vazio("NFE_INFNFE_VERSAO"))
        SetValueFloat(QStringLiteral("NFE_INFNFE_VERSAO"), Ajustes().GetConfigValueFloat(QStringLiteral("cfgVersaoNFE")));
    const int modelo = GetValueInteger(QStringLiteral("NFE_IDE_MOD"));
    if (vazio("NFE_IDE_SERIE")) {
        QString cnpj = GetValueStr(QStringLiteral("NFE_EMIT_CNPJCPF")).trimmed();
        if (cnpj.isEmpty()) {
            CaseEmpresa->Start();
            CaseEmpresa->OpenLogged();
            if (!CaseEmpresa->GetKeyValue().isEmpty()) cnpj = CaseEmpresa->GetValueStr(QStringLiteral("EMP_DOCCNPJ"));
        }
        SetValueInteger(QStringLiteral("NFE_IDE_SERIE"),
                        FNumeracao->GeraSerie(cnpj, QStringLiteral("itemNumero"), modelo, 1));
    }
    if (vazio("NFE_IDE_NATOP"))
        SetValueStr(QStringLiteral("NFE_IDE_NATOP"), Ajustes().GetConfigValue(QStringLiteral("cfgNfeNatOp")));
    if (vazio("NFE_IDE_CNF"))
        // drawn from the system's secure source: the code protects the access key from being guessed
        SetValueInteger(QStringLiteral("NFE_IDE_CNF"), int(QRandomGenerator::system()->bounded(99999999)));
    if (vazio("NFE_IDE_VERPROC")) SetValueStr(QStringLiteral("NFE_IDE_VERPROC"), QString::fromLatin1(SisVersaoTexto));
    if (modelo == 55 || modelo == 65) {
        const bool nfce = modelo == 65;
        if (!(InProgress & 2))
            SetValueStr(QStringLiteral("NFE_IDE_TPEMIS"),
                        Ajustes().GetConfigValue(nfce ? QStringLiteral("cfgNfceTpEmis") : QStringLiteral("cfgNfeTpEmis")));
        if (GetValueStr(QStringLiteral("NFE_IDE_TPEMIS")) != QLatin1String("teNormal") && vazio("NFE_IDE_XJUST"))
            SetValueStr(QStringLiteral("NFE_IDE_XJUST"),
                        Ajustes().GetConfigValue(nfce ? QStringLiteral("cfgNfceXJust") : QStringLiteral("cfgNfeXJust")));
    }
    if (!vazio("NFE_IDE_XJUST")) {
        TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
        SetValueDT(QStringLiteral("NFE_IDE_DCONT"), DBCurrentDate(db));
        SetValueDT(QStringLiteral("NFE_IDE_HCONT"), DBCurrentTime(db));
    }
}

bool TCaseNfe::PodeExcluir()
{
    const QString cnpj = GetValueStr(QStringLiteral("NFE_EMIT_CNPJCPF"));
    CaseEmpresa->Start();
    CaseEmpresa->OpenCNPJ(cnpj);
    const bool daEmpresa = !CaseEmpresa->GetKeyValue().isEmpty() &&
                           CaseEmpresa->GetValueStr(QStringLiteral("EMP_DOCCNPJ")) == cnpj;
    if (!daEmpresa) return true; // a note of no registered company, an imported purchase say
    const QString estado = GetValueStr(QStringLiteral("NFE_ESTADOATUAL"));
    if (estado == QLatin1String("itemTransmitido") || estado == QLatin1String("itemCancelado") ||
        estado == QLatin1String("itemDenegado"))
        return false;
    if (!GetValueStr(QStringLiteral("NFE_ENVIOPROTOCOLO")).isEmpty() ||
        !GetValueStr(QStringLiteral("NFE_CANCELAPROTOCOLO")).isEmpty() ||
        !GetValueStr(QStringLiteral("NFE_EPECPROTOCOLO")).isEmpty())
        return false;
    // an offline NFC-e already handed to the customer may still be authorised later
    if (estado == QLatin1String("itemXMLGerado") && GetValueStr(QStringLiteral("NFE_IDE_TPEMIS")) == QLatin1String("teOffLine"))
        return false;
    return true;
}

void TCaseNfe::AntesDeSalvar()
{
    const int modelo = GetValueInteger(QStringLiteral("NFE_IDE_MOD"));
    const QString tpImp = GetValueStr(QStringLiteral("NFE_IDE_TPIMP"));
    const bool deCupom = tpImp == QLatin1String("tiNFCe") || tpImp == QLatin1String("tiMsgEletronica");
    if (modelo == 65 && !deCupom) SetValueStr(QStringLiteral("NFE_IDE_TPIMP"), QStringLiteral("tiNFCe"));
    if (modelo == 55 && deCupom) SetValueStr(QStringLiteral("NFE_IDE_TPIMP"), QStringLiteral("tiRetrato"));
}

void TCaseNfe::ExecutaAcao(const QString& name)
{
    // the note's workflow (generation, transmission, events, queries) comes with the next record
    // issue; every action of the list says so until then
    if (kNfeAcoes.contains(name)) DialogInfo(kNfeIndisponivel);
}

void TCaseNfe::ExecutaRelatorio(const QString& name)
{
    if (name == QLatin1String("RELDANFE")) DialogInfo(kNfeIndisponivel);
    else if (name == QLatin1String("RELCFOP")) RelatorioCFOP();
}

void TCaseNfe::GetUltimaNFCeEnviadaID(QString& chave)
{
    chave = IniLoadString(QStringLiteral("nfce.ini"), QStringLiteral("cupom"), QStringLiteral("ultimo_envio"), QString());
}

void TCaseNfe::SetUltimaNFCeEnviadaID(const QString& chave)
{
    IniSaveString(QStringLiteral("nfce.ini"), QStringLiteral("cupom"), QStringLiteral("ultimo_envio"), chave);
}

// ---- the document model

void TCaseNfe::DataSetToDoda(TDODaNFe& nfe)
{
    TraceEnter(QStringLiteral("uniDataNfe"), QString(), QStringLiteral("DataSetToDoda"));
    try {
        RenumeraItens();
        if (nfe.Documentos->Count() == 0) nfe.Documentos->Add();
        TNFe& documento = *nfe.Documentos->GetItem(0)->NFe;
        const TNfeLinhaCaso linha(*this);
        nfemapa::NfeParaDoda(*Manager, linha, GetKeyValue(), documento);
        DodaSofthouse(nfe, GetValueStr(QStringLiteral("NFE_EMIT_ENDEREMIT_UF")));
    } catch (...) {
        // nothing half-filled is left to be signed
        nfe.Documentos->Clear();
        throw;
    }
    TraceLeave(QStringLiteral("uniDataNfe"), QString(), QStringLiteral("DataSetToDoda"));
}

void TCaseNfe::DodaToDataset(TDODaNFe& nfe)
{
    TraceEnter(QStringLiteral("uniDataNfe"), QString(), QStringLiteral("DodaToDataset"));
    if (nfe.Documentos->Count() == 0) {
        DialogError(QStringLiteral("Nenhuma nota carregada para importar!"));
        return;
    }
    SetDefaultValues();
    SetValueInteger(QStringLiteral("NFE_CALCULOAUTO"), 0);
    const TNFe& documento = *nfe.Documentos->GetItem(0)->NFe;
    const QString chave = GetChaveNFe(nfe);
    if (!chave.isEmpty()) SetValueStr(QStringLiteral("NFE_ENVIOCHAVE"), chave);
    const QString protocolo = GetProtocoloNFe(nfe);
    if (!protocolo.isEmpty()) SetValueStr(QStringLiteral("NFE_ENVIOPROTOCOLO"), protocolo);
    const QDateTime recibo = documento.protNFe->dhRecbto;
    if (recibo.isValid() && FieldByName(QStringLiteral("NFE_ENVIODATA"))->IsEmpty()) {
        SetValueDT(QStringLiteral("NFE_ENVIODATA"), QDateTime(recibo.date(), QTime(0, 0)));
        SetValueDT(QStringLiteral("NFE_ENVIOHORA"), QDateTime(QDate(1899, 12, 30), recibo.time()));
    }
    const QString nota = GetKeyValue();
    nfemapa::DodaParaNfe(*Manager, documento, nota, [this](const QString& coluna, const QVariant& valor) {
        if (!valor.isValid() || valor.isNull()) {
            SetValueNull(coluna);
        } else if (valor.typeId() == QMetaType::QTime) {
            SetValueDT(coluna, QDateTime(QDate(1899, 12, 30), valor.toTime()));
        } else if (valor.typeId() == QMetaType::QDate) {
            SetValueDT(coluna, QDateTime(valor.toDate(), QTime(0, 0)));
        } else {
            SetValueVariant(coluna, valor);
        }
    });
    TraceLeave(QStringLiteral("uniDataNfe"), QString(), QStringLiteral("DodaToDataset"));
}

QString TCaseNfe::GetChaveNFe(TDODaNFe& nfe, const QString& xml)
{
    if (!xml.isEmpty()) {
        const QString r = DfeExtractChaveXml(xml);
        if (!r.isEmpty()) return r;
    }
    if (nfe.Documentos->Count() == 0) return QString();
    QString digitos;
    for (QChar c : nfe.Documentos->GetItem(0)->NFe->infNFe->Id)
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos;
}

QString TCaseNfe::GetProtocoloNFe(TDODaNFe& nfe, const QString& xml)
{
    if (!xml.isEmpty()) {
        const QString r = DfeExtractProtocoloXml(xml);
        if (!r.isEmpty()) return r;
    }
    if (nfe.Documentos->Count() == 0) return QString();
    return nfe.Documentos->GetItem(0)->NFe->protNFe->nProt;
}

QString TCaseNfe::GetEmailNFe(TDODaNFe& nfe, const QString& xml)
{
    if (!xml.isEmpty()) {
        const QString r = DfeExtractEmailXml(xml);
        if (!r.isEmpty()) return r;
    }
    if (nfe.Documentos->Count() == 0) return QString();
    return nfe.Documentos->GetItem(0)->NFe->dest->email;
}

// ---- data capture and automatic calculations

const QStringList& TCaseNfe::ColunasCalculadas()
{
    static const QStringList colunas = [] {
        QStringList c{QStringLiteral("NFE_ENVIOCHAVE"), QStringLiteral("NFE_ENVIOPROTOCOLO"),
                      QStringLiteral("NFE_CANCELAPROTOCOLO"), QStringLiteral("NFE_IDE_IDDEST")};
        for (const char* t : {"VBC", "VICMS", "VICMSDESON", "VFCPUFDEST", "VICMSUFDEST", "VICMSUFREMET", "VFCP", "VBCST",
                              "VST", "VFCPST", "VFCPSTRET", "QBCMONO", "VICMSMONO", "QBCMONORET", "VICMSMONORET",
                              "QBCMONORETEN", "VICMSMONORETEN", "VPROD", "VFRETE", "VSEG", "VDESC", "VII", "VIPI",
                              "VIPIDEVOL", "VPIS", "VCOFINS", "VOUTRO", "VNF", "VTOTTRIB"})
            c << QStringLiteral("NFE_TOTAL_ICMSTOT_") + QString::fromLatin1(t);
        for (const char* t : {"VSERV", "VBC", "VISS", "VPIS", "VCOFINS", "VDEDUCAO", "VOUTRO", "VDESCINCOND", "VDESCCOND",
                              "VISSRET"})
            c << QStringLiteral("NFE_TOTAL_ISSQNTOT_") + QString::fromLatin1(t);
        c << QStringLiteral("NFE_COBR_FAT_VORIG") << QStringLiteral("NFE_COBR_FAT_VDESC")
          << QStringLiteral("NFE_COBR_FAT_VLIQ") << QStringLiteral("NFE_PAG_VTROCO") << QStringLiteral("NFE_TOTAL_ISTOT_VIS");
        for (const char* t : {"VBCIBSCBS", "GIBS_GIBSUF_VDIF", "GIBS_GIBSUF_VDEVTRIB", "GIBS_GIBSUF_VIBSUF",
                              "GIBS_GIBSMUN_VDIF", "GIBS_GIBSMUN_VDEVTRIB", "GIBS_GIBSMUN_VIBSMUN", "GIBS_VIBS",
                              "GIBS_VCREDPRES", "GIBS_VCREDPRESCONDSUS", "GCBS_VCREDPRES", "GCBS_VCREDPRESCONDSUS",
                              "GCBS_VDIF", "GCBS_VDEVTRIB", "GCBS_VCBS", "GMONO_VIBSMONO", "GMONO_VCBSMONO",
                              "GMONO_VIBSMONORETEN", "GMONO_VCBSMONORETEN", "GMONO_VIBSMONORET", "GMONO_VCBSMONORET",
                              "GESTORNOCRED_VIBSESTCRED", "GESTORNOCRED_VCBSESTCRED"})
            c << QStringLiteral("NFE_TOTAL_IBSCBSTOT_") + QString::fromLatin1(t);
        c << QStringLiteral("NFE_TOTAL_VNFTOT");
        for (QString& nome : c) nome = nfemapa::NfeColunaFisica(nome);
        return c;
    }();
    return colunas;
}

void TCaseNfe::ControleCalculosAutomaticos()
{
    traced([&] {
        const bool livre = GetValueInteger(QStringLiteral("NFE_CALCULOAUTO")) == 0;
        for (const QString& c : ColunasCalculadas()) SetFieldEnabled(c, livre);
    });
}

void TCaseNfe::RenumeraItens()
{
    const QString chave = GetKeyValue();
    TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
    if (!db) return;
    std::unique_ptr<platform::data::TSQLQuery> q = db->CreateQuery(
        QStringLiteral("SELECT NDE_UUID, NDE_DET_NITEM FROM NFEDET WHERE NFE_UUID = :NOTA ORDER BY NDE_DET_NITEM"), false,
        true);
    if (!q) platform::Abort();
    q->ParamByName(QStringLiteral("NOTA")).SetAsString(chave);
    q->Open();
    QList<QPair<QString, int>> mudar;
    int posicao = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++posicao;
        if (q->FieldByName(QStringLiteral("NDE_DET_NITEM")).AsInteger() != posicao)
            mudar << qMakePair(q->FieldByName(QStringLiteral("NDE_UUID")).AsString(), posicao);
    }
    q->Close();
    if (mudar.isEmpty()) return;
    TCaseTransaction transacao(Manager);
    std::unique_ptr<platform::data::TSQLQuery> u =
        db->CreateQuery(QStringLiteral("UPDATE NFEDET SET NDE_DET_NITEM = :NITEM WHERE NDE_UUID = :ITEM"), false, false);
    if (!u) platform::Abort();
    for (const auto& [item, numero] : mudar) {
        u->ParamByName(QStringLiteral("NITEM")).SetAsInteger(numero);
        u->ParamByName(QStringLiteral("ITEM")).SetAsString(item);
        u->ExecSQL();
    }
    transacao.Commit();
}

void TCaseNfe::CapturaCodigosLocais(const QString& campo)
{
    traced([&] {
        auto aplica = [&campo](std::initializer_list<const char*> nomes) {
            if (campo.isEmpty()) return true;
            for (const char* n : nomes)
                if (campo == QLatin1String(n)) return true;
            return false;
        };
        auto texto = [this](const char* nome) { return GetValueStr(QString::fromLatin1(nome)); };
        auto grava = [this](const char* nome, int valor) { SetValueInteger(QString::fromLatin1(nome), valor); };
        if (aplica({"NFE_EMIT_ENDEREMIT_UF"})) grava("NFE_IDE_CUF", IbgeCodigoUFInt(texto("NFE_EMIT_ENDEREMIT_UF"), false));
        if (aplica({"NFE_EMIT_ENDEREMIT_XMUN", "NFE_EMIT_ENDEREMIT_UF"})) {
            const int codigo = IbgeCodigoMunicipioInt(texto("NFE_EMIT_ENDEREMIT_XMUN"), texto("NFE_EMIT_ENDEREMIT_UF"), false);
            grava("NFE_EMIT_ENDEREMIT_CMUN", codigo);
            grava("NFE_IDE_CMUNFG", codigo);
            if (texto("NFE_IDE_INDPRES") == QLatin1String("pcPresencialForaEstabelecimento") &&
                GetValueInteger(QStringLiteral("NFE_DEST_ENDERDEST_CMUN")) == 0 &&
                GetValueInteger(QStringLiteral("NFE_ENTREGA_CMUN")) == 0)
                grava("NFE_IDE_CMUNFGIBS", codigo);
            if (!texto("NFE_TRANSP_RETTRANSP_CFOP").isEmpty()) grava("NFE_TRANSP_RETTRANSP_CMUNFG", codigo);
        }
        if (aplica({"NFE_EMIT_ENDEREMIT_XPAIS"}))
            grava("NFE_EMIT_ENDEREMIT_CPAIS", BacenCodigoPaisInt(texto("NFE_EMIT_ENDEREMIT_XPAIS"), false));
        struct Endereco {
            const char *xmun, *uf, *cmun, *xpais, *cpais;
        };
        for (const Endereco& e :
             {Endereco{"NFE_DEST_ENDERDEST_XMUN", "NFE_DEST_ENDERDEST_UF", "NFE_DEST_ENDERDEST_CMUN",
                       "NFE_DEST_ENDERDEST_XPAIS", "NFE_DEST_ENDERDEST_CPAIS"},
              Endereco{"NFE_RETIRADA_XMUN", "NFE_RETIRADA_UF", "NFE_RETIRADA_CMUN", "NFE_RETIRADA_XPAIS", "NFE_RETIRADA_CPAIS"},
              Endereco{"NFE_ENTREGA_XMUN", "NFE_ENTREGA_UF", "NFE_ENTREGA_CMUN", "NFE_ENTREGA_XPAIS", "NFE_ENTREGA_CPAIS"}}) {
            if (aplica({e.xmun, e.uf})) grava(e.cmun, IbgeCodigoMunicipioInt(texto(e.xmun), texto(e.uf), false));
            if (aplica({e.xpais})) grava(e.cpais, BacenCodigoPaisInt(texto(e.xpais), false));
        }
    });
}

void TCaseNfe::CapturaDadosEmpresa(bool sobrescrever)
{
    traced([&] {
        const QString empresa = GetValueStr(QStringLiteral("EMP_UUID"));
        if (empresa.isEmpty()) return;
        CaseEmpresa->Start();
        CaseEmpresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(empresa));
        if (CaseEmpresa->GetKeyValue().isEmpty()) return;
        GetExternalData(kNfeColunasEmitente, kNfeColunasEmpresa, *CaseEmpresa, !sobrescrever);
        QString uf;
        if (!IbgeCodigoUF(CaseEmpresa->GetValueStr(QStringLiteral("EMP_ENDUF")), false, uf).isEmpty())
            SetValueInteger(QStringLiteral("NFE_IDE_CUF"), uf.toInt());
        CapturaCodigosLocais(QString());
    });
}

void TCaseNfe::CapturaDadosPessoa(bool sobrescrever)
{
    traced([&] {
        const QString pessoa = GetValueStr(QStringLiteral("PES_UUID"));
        if (pessoa.isEmpty()) return;
        CasePessoa->Start();
        CasePessoa->OpenDataset(QStringLiteral("WHERE PES_UUID = ") + DBQuotedStr(pessoa));
        if (CasePessoa->GetKeyValue().isEmpty()) return;
        GetExternalData(kNfeColunasDestinatario, kNfeColunasPessoa, *CasePessoa, !sobrescrever);
        SetValueStr(QStringLiteral("NFE_IDE_INDFINAL"), CasePessoa->GetValueInteger(QStringLiteral("PES_CONSUMIDOR")) != 0
                                                            ? QStringLiteral("cfConsumidorFinal")
                                                            : QStringLiteral("cfNao"));
    });
}

void TCaseNfe::AtualizaDadosEmpresa()
{
    traced([&] {
        const QString empresa = GetValueStr(QStringLiteral("EMP_UUID")).trimmed();
        if (empresa.isEmpty() || FieldByName(QStringLiteral("EMP_UUID"))->GetValueEdited()) return;
        if (!InputEdited(kNfeColunasEmitente)) return;
        if (!DialogQuestion(QStringLiteral("Alguns campos do emitente foram alterados, deseja atualizar o cadastro da "
                                           "empresa com os novos valores?")))
            return;
        TCaseEmpresa& registro = ordavo::CaseEmpresa();
        registro.Start();
        registro.OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(empresa));
        if (registro.GetKeyValue().isEmpty()) return;
        SetExternalData(kNfeColunasEmitente, kNfeColunasEmpresa, registro, true);
    });
}

void TCaseNfe::AtualizaDadosPessoa()
{
    traced([&] {
        const QString pessoa = GetValueStr(QStringLiteral("PES_UUID")).trimmed();
        if (pessoa.isEmpty() || FieldByName(QStringLiteral("PES_UUID"))->GetValueEdited()) return;
        if (!InputEdited(kNfeColunasDestinatario)) return;
        if (!DialogQuestion(QStringLiteral("Alguns campos do destinatário foram alterados, deseja atualizar o cadastro do "
                                           "cliente/fornecedor com os novos valores?")))
            return;
        TCasePessoa& registro = ordavo::CasePessoa();
        registro.Start();
        registro.OpenDataset(QStringLiteral("WHERE PES_UUID = ") + DBQuotedStr(pessoa));
        if (registro.GetKeyValue().isEmpty()) return;
        SetExternalData(kNfeColunasDestinatario, kNfeColunasPessoa, registro, true);
    });
}

void TCaseNfe::CapturaDadosTransportadora()
{
    traced([&] {
        // a private list of the suppliers only: the register's own list is left as it is
        TCasePessoa pessoas(FManager);
        pessoas.Start();
        const QString where = QStringLiteral("WHERE (PES_TIPO = ") + DBQuotedStr(QStringLiteral("itemFornecedor")) +
                              QStringLiteral(" OR PES_TIPO = ") + DBQuotedStr(QStringLiteral("itemClienteFornecedor")) +
                              QStringLiteral(")");
        for (QString* sql : {&pessoas.BaseSQL, &pessoas.SQL}) {
            std::unique_ptr<TOvSelectSQL> partes = DBExtractSQL(*sql);
            if (!partes) continue;
            partes->WhereClause = where;
            *sql = DBCombineSQL(*partes);
        }
        pessoas.OpenDataset();
        pessoas.ExecuteView();
        if (!pessoas.DataObject() || !pessoas.DataObject()->Active() || pessoas.GetKeyValue().isEmpty()) return;
        auto texto = [&](const QString& coluna, QString valor) {
            TCaseField* f = FieldByName(coluna);
            if (!f) return;
            const int tamanho = DBFieldSize(f->GetFieldR());
            if (tamanho > 0 && valor.length() > tamanho) valor.truncate(tamanho);
            SetValueStr(coluna, valor);
        };
        auto pessoa = [&](const char* coluna) { return pessoas.GetValueStr(QString::fromLatin1(coluna)); };
        // the carrier's CPF or CNPJ in digits, as the document carries it: a punctuated number
        // cut to the column's 14 characters would be another number
        QString documento;
        for (const QChar c : pessoa("PES_DOCCPF"))
            if (c.isDigit()) documento += c;
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_CNPJCPF"), documento);
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_XNOME"), pessoa("PES_RAZAO"));
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_IE"), pessoa("PES_DOCIE"));
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_XENDER"),
              pessoa("PES_ENDLOG") + QStringLiteral(", ") + pessoa("PES_ENDNUM") + QStringLiteral(", ") + pessoa("PES_ENDBAI"));
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_XMUN"), pessoa("PES_ENDMUN"));
        texto(QStringLiteral("NFE_TRANSP_TRANSPORTA_UF"), pessoa("PES_ENDUF"));
    });
}

void TCaseNfe::CalculaTributosAproximados()
{
    if (FCalculandoTributos || !Ajustes().GetConfigValueBool(QStringLiteral("cfgNFECalculaTribAprox"))) return;
    FCalculandoTributos = true;
    struct Libera {
        bool& f;
        ~Libera() { f = false; }
    } libera{FCalculandoTributos};
    traced([&] {
        TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
        if (!db) return;
        const QString nota = GetKeyValue();
        const QString uf = GetValueStr(QStringLiteral("NFE_EMIT_ENDEREMIT_UF"));
        TIbptTexto ibpt(CaseIbpt());
        ibpt.IbptStart();
        CaseDet->Start();
        CaseDet->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(nota));
        platform::data::TDataSet* itens = CaseDet->DataObject()->ReadDataset();
        std::unique_ptr<platform::data::TSQLQuery> item = db->CreateQuery(
            QStringLiteral("UPDATE NFEDET SET NDE_IMPOSTO_VTOTTRIB = :VALOR WHERE NDE_UUID = :ITEM"), false, false);
        if (!item) platform::Abort();
        // each item's amount rounded on its own; the note's total is the sum of those
        platform::Currency total;
        for (itens->First(); !itens->Eof(); itens->Next()) {
            const platform::Currency v =
                ibpt.IbptAdd(CaseDet->GetValueStr(QStringLiteral("NDE_NCMIMPOSTONOTA")),
                             CaseDet->GetValueStr(QStringLiteral("NDE_NCMIMPOSTONOTATEXTIPI")), uf,
                             CaseDet->FieldByName(QStringLiteral("NDE_DET_PROD_VPROD"))->GetField()->AsCurrency(),
                             CaseDet->GetOrigemMercadoriaInt());
            item->ParamByName(QStringLiteral("VALOR")).SetAsCurrency(v);
            item->ParamByName(QStringLiteral("ITEM")).SetAsString(CaseDet->GetKeyValue());
            item->ExecSQL();
            total = total + v;
        }
        std::unique_ptr<platform::data::TSQLQuery> q = db->CreateQuery(
            QStringLiteral("UPDATE NFE SET NFE_TOTAL_ICMSTOT_VTOTTRIB = :TOTAL, NFE_INFADIC_INFADFISCO = :TEXTO WHERE "
                           "NFE_UUID = :NOTA"),
            false, false);
        if (!q) platform::Abort();
        q->ParamByName(QStringLiteral("TOTAL")).SetAsCurrency(total);
        q->ParamByName(QStringLiteral("TEXTO")).SetAsString(
            ibpt.IbptGetText(GetValueStr(QStringLiteral("NFE_INFADIC_INFADFISCO"))));
        q->ParamByName(QStringLiteral("NOTA")).SetAsString(nota);
        q->ExecSQL();
    });
}

void TCaseNfe::RelatorioCFOP()
{
    traced([&] {
        using K = TOvReportControlType;
        TOvReportPageType formato = ReportDefaultPageType;
        if (!DialogPrintReport(QString(),
                               {TOvReportPageType::rptInteira, TOvReportPageType::rptMeia, TOvReportPageType::rptPaisagem},
                               formato, false))
            return;
        // the notes of the list as it stands: the WHERE of its current query
        QString where;
        if (DataObject())
            if (std::unique_ptr<TOvSelectSQL> partes = DBExtractSQL(DataObject()->GetSql()))
                where = partes->WhereClause.trimmed();
        // an item without freight, insurance, discount or other expenses counts them as zero
        const QString sql =
            QStringLiteral("SELECT ") + QStringLiteral("  NDE_DET_PROD_CFOP AS CFOP, ") +
            QStringLiteral("  SUM(NDE_DET_PROD_QCOM) AS QTDE, ") +
            QStringLiteral("  CAST(SUM(NDE_DET_PROD_QCOM * NDE_DET_PROD_VUNCOM) AS NUMERIC(18,4)) AS SUBTOTAL, ") +
            QStringLiteral("  SUM(NDE_DET_PROD_VSEG) AS SEGURO, ") + QStringLiteral("  SUM(NDE_DET_PROD_VFRETE) AS FRETE, ") +
            QStringLiteral("  SUM(NDE_DET_PROD_VDESC) AS DESCONTO, ") + QStringLiteral("  SUM(NDE_DET_PROD_VOUTRO) AS OUTROS, ") +
            QStringLiteral("  CAST(SUM(COALESCE(NDE_DET_PROD_QCOM * NDE_DET_PROD_VUNCOM, 0) + COALESCE(NDE_DET_PROD_VSEG, 0) + "
                           "COALESCE(NDE_DET_PROD_VFRETE, 0) - COALESCE(NDE_DET_PROD_VDESC, 0) + "
                           "COALESCE(NDE_DET_PROD_VOUTRO, 0)) AS NUMERIC(18,4)) AS TOTAL ") +
            QStringLiteral("FROM NFEDET ") + QStringLiteral("JOIN NFE USING (NFE_UUID) ") + where +
            (where.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("GROUP BY 1");
        TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
        if (!db) return;
        std::unique_ptr<platform::data::TSQLQuery> consulta = db->CreateQuery(sql, true, true);
        if (!consulta) platform::Abort();
        consulta->Open();
        for (const char* campo : {"SUBTOTAL", "SEGURO", "FRETE", "DESCONTO", "OUTROS", "TOTAL"})
            DBSetFieldCurrency(consulta->FindField(QString::fromLatin1(campo)), true);
        platform::data::TDataSource fonte(consulta.get());
        TOvReport r;
        r.PageType = formato;
        r.Title = QStringLiteral("Totais por CFOP");
        r.SubTitle = ActiveSearch;
        r.DataSource = &fonte;
        if (!r.CreateReport()) return;
        r.CreateHeader();
        const QList<int> alinhamentos{raLeft, raRight, raRight, raRight, raRight, raRight, raRight, raRight};
        const QList<double> larguras(8, 12.5);
        constexpr int kFonte7 = 0x01;
        r.SetFont(kFonte7 | kFontBold);
        r.CreateBand(platform::report::TReportBandKind::btColumnHeader, true, 0);
        r.CreateLineControls({QStringLiteral("CFOP"), QStringLiteral("QTDE"), QStringLiteral("SUBTOTAL"),
                              QStringLiteral("SEGURO"), QStringLiteral("FRETE"), QStringLiteral("DESCONTO"),
                              QStringLiteral("OUTROS"), QStringLiteral("TOTAL")},
                             alinhamentos, larguras, 1, QList<K>(8, K::rctTextBold));
        r.SetFont(kFonte7);
        r.CreateBand(platform::report::TReportBandKind::btDetail, false, 0);
        r.CreateLineControls({QStringLiteral("CFOP"), QStringLiteral("QTDE"), QStringLiteral("SUBTOTAL"),
                              QStringLiteral("SEGURO"), QStringLiteral("FRETE"), QStringLiteral("DESCONTO"),
                              QStringLiteral("OUTROS"), QStringLiteral("TOTAL")},
                             alinhamentos, larguras, 1, QList<K>(8, K::rctField));
        r.CreateBand(platform::report::TReportBandKind::btSummary, false, 0);
        r.CreateLineControls({QString(), QString(), QStringLiteral("SUM(SUBTOTAL)"), QStringLiteral("SUM(SEGURO)"),
                              QStringLiteral("SUM(FRETE)"), QStringLiteral("SUM(DESCONTO)"), QStringLiteral("SUM(OUTROS)"),
                              QStringLiteral("SUM(TOTAL)")},
                             alinhamentos, larguras, 1,
                             {K::rctText, K::rctText, K::rctExpCurrency, K::rctExpCurrency, K::rctExpCurrency,
                              K::rctExpCurrency, K::rctExpCurrency, K::rctExpCurrency});
        r.PreviewReport(QString(), QString());
        r.FreeReport();
    });
}

TCaseNfe& CaseNfe()
{
    static TCaseNfe instance;
    return instance;
}

} // namespace ordavo
