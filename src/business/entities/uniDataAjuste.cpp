#include "business/entities/uniDataAjuste.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniSegmentosCase.h"
#include "business/reports/libReport.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/liblog.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace ordavo {

using platform::traced;

namespace {

const QString kValor = QStringLiteral("AJU_VALOR");
const QString kChave = QStringLiteral("AJU_UUID");
const QString kModoExibicao = QStringLiteral("cfgModoExibicao");

TAjusteCaseServices DefaultServices()
{
    TAjusteCaseServices s;
    // A case of their own, so that a product list open on the program's product case keeps
    // its row.
    s.CriaProdutoGorjeta = [] {
        TCaseProduto produto;
        produto.CriaGorjeta();
    };
    s.CriaProdutoRecarga = [] {
        TCaseProduto produto;
        produto.CriaRecargaCelular();
    };
    s.EditorModoExibicao = [](QString&) { return false; };
    s.CriaFrameRecibo = [](QWidget*, const QString&) -> QWidget* { return nullptr; };
    s.VinculaFrameRecibo = [](QWidget*, TCaseForm&, const QString&) {};
    return s;
}

TAjusteCaseServices& Services()
{
    static TAjusteCaseServices services = DefaultServices();
    return services;
}

// The settings whose texts are composed in the receipt-details frame.
bool IsRecibo(const QString& key)
{
    return key == QLatin1String("cfgDetContratoReciboCliente") || key == QLatin1String("cfgDetContratoReciboRepasse") ||
           key == QLatin1String("cfgDetContratoReciboDireto") || key == QLatin1String("cfgDetContratoBoleto");
}

// The value field's kind for a setting's kind: the kinds that edit a database column become their
// non-database twin, so that the one text column holds every kind. A kind that names no field
// kind edits as plain text.
TCaseFieldType ValueFieldType(const QString& caseType)
{
    if (!TOvEnumHelper<TCaseFieldType>::FindEnum(caseType)) return TCaseFieldType::cftNoDBText;
    switch (TOvEnumHelper<TCaseFieldType>::StringToEnum(caseType)) {
    case TCaseFieldType::cftBoolean: return TCaseFieldType::cftNoDBBoolean;
    case TCaseFieldType::cftDate: return TCaseFieldType::cftNoDBDate;
    case TCaseFieldType::cftTime: return TCaseFieldType::cftNoDBTime;
    case TCaseFieldType::cftNumeric: return TCaseFieldType::cftNoDBNumeric;
    case TCaseFieldType::cftText: return TCaseFieldType::cftNoDBText;
    case TCaseFieldType::cftLookup: return TCaseFieldType::cftNoDBLookup;
    default: return TOvEnumHelper<TCaseFieldType>::StringToEnum(caseType);
    }
}

struct TTabelaCampos {
    const char* Tabela;
    const char* Campos; // separated by blanks
};

// The fields that the compact display mode blocks: those marked as less relevant in the record
// screens.
const TTabelaCampos kModoCompacto[] = {
    {"CTE",
     "CTE_COMPL_XCARACAD CTE_COMPL_XCARACSER CTE_COMPL_XEMI CTE_INFCTESUB_CHCTE "
     "CTE_INFCTESUB_REFCTEANU CTE_INFCTESUB_REFNFE CTE_INFCTESUB_REFNF_CNPJCPF "
     "CTE_INFCTESUB_REFNF_MODELO CTE_INFCTESUB_REFNF_SERIE CTE_INFCTESUB_REFNF_SUBSERIE "
     "CTE_INFCTESUB_REFNF_NRO CTE_INFCTESUB_REFNF_VALOR CTE_INFCTESUB_REFNF_DEMI "
     "CTE_INFCTESUB_REFCTE CTE_INFCTECOMP_CHCTE CTE_INFCTEANU_CHCTE CTE_INFCTEANU_DEMI "
    },
    {"FUNCIONARIO",
     "FUN_CARGO FUN_ESCOLARIDADE FUN_NATURALIDADE FUN_NACIONALIDADE FUN_VALIDADECARTSAUDE FUN_CTPS "
     "FUN_PIS FUN_CRECI FUN_ADMISSAO FUN_DEMISSAO "
    },
    {"HORARIO",
     "HOR_INICIO3 HOR_FIM3 HOR_INICIO4 HOR_FIM4 "
    },
    {"LINHA",
     "LIN_T3_HORASAIDA LIN_T3_HORARETORNO LIN_T3_KMSAIDA LIN_T3_KMRETORNO LIN_T4_HORASAIDA "
     "LIN_T4_HORARETORNO LIN_T4_KMSAIDA LIN_T4_KMRETORNO "
    },
    {"LINHAGERA",
     "LGE_T3_HORASAIDA LGE_T3_HORARETORNO LGE_T4_HORASAIDA LGE_T4_HORARETORNO "
    },
    {"NFE",
     "NFE_AVULSA_CNPJ NFE_AVULSA_XORGAO NFE_AVULSA_MATR NFE_AVULSA_XAGENTE NFE_AVULSA_FONE "
     "NFE_AVULSA_UF NFE_AVULSA_NDAR NFE_AVULSA_DEMI NFE_AVULSA_VDAR NFE_AVULSA_REPEMI "
     "NFE_AVULSA_DPAG NFE_RETIRADA_CNPJCPF NFE_RETIRADA_XNOME NFE_RETIRADA_XLGR NFE_RETIRADA_NRO "
     "NFE_RETIRADA_XCPL NFE_RETIRADA_XBAIRRO NFE_RETIRADA_CMUN NFE_RETIRADA_XMUN NFE_RETIRADA_UF "
     "NFE_RETIRADA_CEP NFE_RETIRADA_CPAIS NFE_RETIRADA_XPAIS NFE_RETIRADA_FONE NFE_RETIRADA_EMAIL "
     "NFE_RETIRADA_IE NFE_ENTREGA_CNPJCPF NFE_ENTREGA_XNOME NFE_ENTREGA_XLGR NFE_ENTREGA_NRO "
     "NFE_ENTREGA_XCPL NFE_ENTREGA_XBAIRRO NFE_ENTREGA_CMUN NFE_ENTREGA_XMUN NFE_ENTREGA_UF "
     "NFE_ENTREGA_CEP NFE_ENTREGA_CPAIS NFE_ENTREGA_XPAIS NFE_ENTREGA_FONE NFE_ENTREGA_EMAIL "
     "NFE_ENTREGA_IE NFE_TOTAL_ICMSTOT_VICMSDESON NFE_TOTAL_ICMSTOT_VFCPUFDEST "
     "NFE_TOTAL_ICMSTOT_VICMSUFDEST NFE_TOTAL_ICMSTOT_VICMSUFREMET NFE_TOTAL_ICMSTOT_VFCPSTRET "
     "NFE_TOTAL_ICMSTOT_VII NFE_TOTAL_ICMSTOT_VIPIDEVOL NFE_TOTAL_ISSQNTOT_VDEDUCAO "
     "NFE_TOTAL_ISSQNTOT_VOUTRO NFE_TOTAL_ISSQNTOT_VDESCINCOND NFE_TOTAL_ISSQNTOT_VDESCCOND "
     "NFE_TOTAL_ISSQNTOT_VISSRET NFE_TOTAL_RETTRIB_VRETPIS NFE_TOTAL_RETTRIB_VRETCOFINS "
     "NFE_TOTAL_RETTRIB_VRETCSLL NFE_TOTAL_RETTRIB_VBCIRRF NFE_TOTAL_RETTRIB_VIRRF "
     "NFE_TOTAL_RETTRIB_VBCRETPREV NFE_TOTAL_RETTRIB_VRETPREV NFE_TRANSP_RETTRANSP_VSERV "
     "NFE_TRANSP_RETTRANSP_VBCRET NFE_TRANSP_RETTRANSP_PICMSRET NFE_TRANSP_RETTRANSP_VICMSRET "
     "NFE_TRANSP_RETTRANSP_CFOP NFE_TRANSP_RETTRANSP_CMUNFG NFE_TRANSP_VAGAO NFE_TRANSP_BALSA "
     "NFE_EXPORTA_UFSAIDAPAIS NFE_EXPORTA_XLOCEXPORTA NFE_EXPORTA_XLOCDESPACHO NFE_COMPRA_XNEMP "
     "NFE_COMPRA_XPED NFE_COMPRA_XCONT NFE_CANA_SAFRA NFE_CANA_REF NFE_CANA_FORDIA NFE_CANA_DEDUC "
     "NFE_CANA_QTOTMES NFE_CANA_QTOTANT NFE_CANA_QTOTGER NFE_CANA_VTOTDED NFE_CANA_VLIQFOR "
    },
    {"NFEDET",
     "NDE_DET_PROD_NVE NDE_DET_PROD_INDESCALA NDE_DET_PROD_CNPJFAB NDE_DET_PROD_CBENEF "
     "NDE_DET_PROD_INDTOT NDE_DET_PROD_XPED NDE_DET_PROD_NITEMPED NDE_DET_PROD_NFCI "
     "NDE_DET_PROD_PDEVOL NDE_DET_PROD_VIPIDEVOL NDE_PROD_VEICPROD_TPOP NDE_PROD_VEICPROD_CHASSI "
     "NDE_PROD_VEICPROD_CCOR NDE_PROD_VEICPROD_XCOR NDE_PROD_VEICPROD_POT NDE_PROD_VEICPROD_CILIN "
     "NDE_PROD_VEICPROD_PESOL NDE_PROD_VEICPROD_PESOB NDE_PROD_VEICPROD_TPCOMB "
     "NDE_PROD_VEICPROD_NMOTOR NDE_PROD_VEICPROD_CMT NDE_PROD_VEICPROD_DIST NDE_PROD_VEICPROD_ANOMOD "
     "NDE_PROD_VEICPROD_ANOFAB NDE_PROD_VEICPROD_TPPINT NDE_PROD_VEICPROD_TPVEIC "
     "NDE_PROD_VEICPROD_ESPVEIC NDE_PROD_VEICPROD_VIN NDE_PROD_VEICPROD_CONDVEIC "
     "NDE_PROD_VEICPROD_CMOD NDE_PROD_VEICPROD_CCORDENATRAN NDE_PROD_VEICPROD_LOTA "
     "NDE_PROD_VEICPROD_TPREST NDE_PROD_MED_CPRODANVISA NDE_PROD_MED_XMOTIVOISENCAO "
     "NDE_PROD_MED_VPMC NDE_COMB_ENCERRANTE_NBICO NDE_COMB_ENCERRANTE_NBOMBA "
     "NDE_COMB_ENCERRANTE_NTANQUE NDE_COMB_ENCERRANTE_VENCINI NDE_COMB_ENCERRANTE_VENCFIN "
     "NDE_DET_PROD_NRECOPI NDE_ICMS_VICMSDESON NDE_ICMS_MOTDESICMS NDE_ICMS_VICMSOP NDE_ICMS_PDIF "
     "NDE_ICMS_VICMSDIF NDE_ICMS_PREDBCEFET NDE_ICMS_VBCEFET NDE_ICMS_PICMSEFET NDE_ICMS_VICMSEFET "
     "NDE_ICMS_PBCOP NDE_ICMS_VBCFCPSTRET NDE_ICMS_PFCPSTRET NDE_ICMS_VFCPSTRET "
     "NDE_ICMSUFDEST_VBCUFDEST NDE_ICMSUFDEST_VBCFCPUFDEST NDE_ICMSUFDEST_PFCPUFDEST "
     "NDE_ICMSUFDEST_PICMSUFDEST NDE_ICMSUFDEST_PICMSINTER NDE_ICMSUFDEST_PICMSINTERPART "
     "NDE_ICMSUFDEST_VFCPUFDEST NDE_ICMSUFDEST_VICMSUFDEST NDE_ICMSUFDEST_VICMSUFREMET "
     "NDE_IPI_CNPJPROD NDE_IPI_CSELO NDE_IPI_QSELO NDE_IPI_QUNID NDE_IPI_VUNID NDE_II_VBC "
     "NDE_II_VDESPADU NDE_II_VII NDE_II_VIOF NDE_PIS_QBCPROD NDE_PIS_VALIQPROD NDE_PISST_QBCPROD "
     "NDE_PISST_VALIQPROD NDE_COFINS_QBCPROD NDE_COFINS_VALIQPROD NDE_COFINSST_QBCPROD "
     "NDE_COFINSST_VALIQPROD NDE_ISSQN_VDEDUCAO NDE_ISSQN_VOUTRO NDE_ISSQN_VDESCINCOND "
     "NDE_ISSQN_VDESCCOND NDE_ISSQN_VISSRET NDE_ISSQN_NPROCESSO "
    },
    {"PESSOA",
     "PES_CLASSIFICA PES_SITE PES_DOCSUFRAMA PES_DOCCTPS PES_DOCPIS PES_COBCONTAFAVORECIDO "
     "PES_COBCONTABANCO PES_COBCONTAAGENCIA PES_COBCONTANUMERO PES_COBCONTATIPO PES_ENDLOGCOB "
     "PES_ENDNUMCOB PES_ENDCOMCOB PES_ENDBAICOB PES_ENDMUNCOB PES_ENDUFCOB PES_ENDCEPCOB PES_COBPIX "
     "PES_NASCIMENTO PES_ESTADOCIVIL PES_CASAMENTO PES_REGIME PES_TRABALHOLOCAL PES_TRABALHOENDERECO "
     "PES_PAI PES_MAE PES_ESCOLARIDADE PES_NATURALIDADE PES_NACIONALIDADE PES_CONJUGE PES_CONJUGERG "
     "PES_CONJUGECPF PES_CONJUGEFONE PES_CONJUGETRABALHO PES_FILHOS PES_CARTAONUMERO "
     "PES_CARTAOVALIDADE PES_USUARIO PES_SENHA PES_RESPNOME PES_RESPCPF PES_RESPRG PES_PONTOS "
    },
    {"PRODUTO",
     "PRO_FABRICANTE PRO_SETOR PRO_LOCAL PRO_GARANTIA PRO_RECEITA PRO_MODOPREPARO "
     "PRO_VAL_MARKUPPERCENTUAL PRO_VAL_MARKUPVALOR PRO_VAL_CUSTOBRUTOPERCENT "
     "PRO_VAL_CUSTOLUCROPERCENT PRO_VAL_CUSTOCUSTOPERCENT PRO_REG_PONTOSVENDA PRO_REG_PONTOSTROCA "
     "PRO_REG_VENDAMINIMA PRO_REG_VENDAMAXIMA PRO_REG_VENDAUNIDADES PRO_REG_VENDAFRACIONA "
     "PRO_FIS_INDESCALA PRO_FIS_CNPJFAB PRO_FIS_CBENEF PRO_FIS_NVE PRO_FIS_ICMSPFCPSTRET "
     "PRO_FIS_ICMSPREDBCEFET PRO_FIS_ICMSPICMSEFET PRO_FIS_ICMSPDIF PRO_FIS_ICMSUFDESTPFCPUFDEST "
     "PRO_FIS_ICMSUFDESTPICMSUFDEST PRO_FIS_ICMSUFDESTPICMSINTER PRO_FIS_ISSNPROCESSO "
    },
    {"PRODUTOCOMPRA",
     "PCO_RESPONSAVEL PCO_GARANTIA "
    },
};

// The forms that the display mode leaves out of its module list.
const char* const kModoIgnoreForms[] = {
    "AJUSTE",       "CONTRATOIRRF",        "CTECARTA",     "CTEINUTILIZA", "PRODUTOPRODPROGRAMADA",
    "DOCEMITIDO",   "ETIQUETA",            "ETIQUETALAYOUT", "FRETAMENTOFORMA", "FISCALNUMERO",
    "IBPT",         "LOCAFORMA",           "NFECARTA",     "NFEINUTILIZA", "PRODUTOMATERIAPRIMA",
    "PRODUTOGTIN",  "PRODUTOPROMO",        "USUARIO",      "VENDAFORMA",   "VENDAIMAGEM",
};

// The current row of the settings list exists.
bool HasCurrentRow(TCaseForm& aCase)
{
    const TCaseDataObject* object = aCase.DataObject();
    return object && object->Active() && object->Dataset() && !object->Dataset()->IsEmpty();
}

} // namespace

void ResetAjusteCaseServices()
{
    Services() = DefaultServices();
}

void SetAjusteCaseServices(const TAjusteCaseServices& services)
{
    TAjusteCaseServices& s = Services();
    if (services.CriaProdutoGorjeta) s.CriaProdutoGorjeta = services.CriaProdutoGorjeta;
    if (services.CriaProdutoRecarga) s.CriaProdutoRecarga = services.CriaProdutoRecarga;
    if (services.EditorModoExibicao) s.EditorModoExibicao = services.EditorModoExibicao;
    if (services.CriaFrameRecibo) s.CriaFrameRecibo = services.CriaFrameRecibo;
    if (services.VinculaFrameRecibo) s.VinculaFrameRecibo = services.VinculaFrameRecibo;
}

TCaseAjuste::TCaseAjuste(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("ajuste.xml");
}

TCaseAjuste::~TCaseAjuste() = default;

void TCaseAjuste::Start()
{
    if (Started || Starting) return;
    traced([&] {
        Manager = FManager ? FManager : CaseMainManager();
        OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
            OnCaseEvent(sender, name, code, phase, obj);
        };
        InstallAjusteDialogs();
        TCaseForm::Start();
        Ajustes().Start();
    });
}

void TCaseAjuste::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                              TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    switch (code) {
    case TCaseEventCode::cevInput:
        if (phase == cepBefore) {
            CaseCloseScreens(*this, false);
            AdjustControl();
        }
        break;
    case TCaseEventCode::cevEdit:
        if (phase == cepBefore && HasCurrentRow(*this) && GetValueStr(kChave) == kModoExibicao) {
            EditModoExibicao();
            platform::Abort(); // the ordinary edit never opens for this setting
        }
        break;
    case TCaseEventCode::cevSave:
        if (phase == cepAfter) {
            ApplyAjuste(true);
            Ajustes().SaveValue(GetValueStr(kChave), GetValueStr(kValor));
        }
        break;
    case TCaseEventCode::cevAction:
        if (phase == cepBefore && name == QLatin1String("APADRAO")) RestoreDefault();
        break;
    case TCaseEventCode::cevCreateControlInput:
    case TCaseEventCode::cevUpdateControlInput:
        if (phase == cepAfter) {
            const auto* field = dynamic_cast<TCaseField*>(obj);
            if (field && field->FIELDNAME == kValor && HasCurrentRow(*this) && IsRecibo(GetValueStr(kChave)))
                AdjustFrameRecibo(code == TCaseEventCode::cevUpdateControlInput);
        }
        break;
    default:
        break;
    }
}

void TCaseAjuste::SetDefaultValues()
{
    traced([&] {
        if (!Started) Start();
        Ajustes().SetDefaultValues();
        if (DataObject()) DataObject()->Close();
    });
}

void TCaseAjuste::ApplyAllAjustes()
{
    traced([&] {
        if (!Started) Start();
        OpenDataset();
        platform::data::TDataSet* list = DataObject() ? DataObject()->ReadDataset() : nullptr;
        if (list)
            for (list->First(); !list->Eof(); list->Next()) ApplyAjuste(false);
        if (DataObject()) DataObject()->Close();
    });
}

void TCaseAjuste::ApplyAjuste(bool saved)
{
    traced([&] {
        if (!HasCurrentRow(*this)) return;
        ApplyAjuste(GetValueStr(kChave), GetValueStr(kValor), saved);
    });
}

void TCaseAjuste::ApplyAjuste(const QString& key, const QString& value, bool saved)
{
    traced([&] {
        if (key == QLatin1String("cfgReportCab")) {
            if (!value.trimmed().isEmpty()) ReportHeaderAlign = TOvEnumHelper<TOvReportHeader>::StringToEnum(value);
        } else if (key == QLatin1String("cfgPDVGorjetaPercentual")) {
            if (saved && value.trimmed() != QLatin1String("0")) Services().CriaProdutoGorjeta();
        } else if (key == QLatin1String("cfgPDVTEFRecarga")) {
            if (saved && value.trimmed() != QLatin1String("0")) Services().CriaProdutoRecarga();
        } else if (key == kModoExibicao) {
            DisplayModeText = value;
        } else if (key == QLatin1String("cfgLimparCamposPesquisa")) {
            ClearSearchFields = value == QLatin1String("1");
        } else if (key == QLatin1String("cfgLimiteLookup")) {
            bool ok = false;
            const int limit = value.toInt(&ok);
            LookupLimit = ok ? limit : 0;
        }
    });
}

void TCaseAjuste::AdjustControl()
{
    traced([&] {
        TCaseField* field = FieldByName(kValor);
        if (!field || !HasCurrentRow(*this)) return;
        const TAjusteItem* item = Ajustes().FindConfig(GetValueStr(kChave));
        if (!item) return;
        field->FIELDTYPE = ValueFieldType(item->CASETYPE);
        field->EDITMASK.clear();
        field->SetBoolFormat(item->BOOLFORMAT);
        field->LISTITEMS = item->LISTITEMS;
        field->LISTVALUES = item->LISTVALUES;
        if (field->FIELDTYPE == TCaseFieldType::cftNoDBTime) field->EDITMASK = QStringLiteral("HH:MM");
        const QString extra = item->EXTRA.toUpper();
        TCaseFieldOptions options = field->OPTIONS;
        const auto option = [&](const char* word, TCaseFieldOption value) {
            if (extra.contains(QLatin1String(word))) options.Include(value);
            else options.Exclude(value);
        };
        option("QUANTITY", TCaseFieldOption::cfoQuantity);
        option("CURRENCY", TCaseFieldOption::cfoCurrency);
        option("PERCENT", TCaseFieldOption::cfoPercent);
        field->SetOptions(options);
    });
}

bool TCaseAjuste::SaveValor(const QString& value)
{
    TCaseDataObject* object = DataObject();
    if (!object) return false;
    try {
        if (!object->Editing() && !object->Edit()) return false;
        SetValueStr(kValor, value);
        object->Post();
        return true;
    } catch (const platform::EAbort&) {
        object->Cancel();
        return false;
    } catch (...) {
        const QString message = platform::CurrentExceptionMessage();
        object->Cancel();
        DialogError(message);
        return false;
    }
}

void TCaseAjuste::RestoreDefault()
{
    traced([&] {
        if (!HasCurrentRow(*this)) {
            DialogError(QStringLiteral("Nenhuma configuração selecionada!"));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja restaurar o valor padrão deste campo?"))) return;
        const QString key = GetValueStr(kChave);
        const QString padrao = GetValueStr(QStringLiteral("AJU_PADRAO"));
        if (!SaveValor(padrao)) return; // the error was shown; the value stays as it was
        ApplyAjuste(key, padrao, true);
        Ajustes().SaveValue(key, padrao);
        DialogInfo(QStringLiteral("Valor restaurado!"));
    });
}

void TCaseAjuste::EditModoExibicao()
{
    traced([&] {
        DisplayModeCompact = GetCaseModoCompacto();
        DisplayModeIgnoreForms = GetCaseModoIgnoreForms();
        QString text = GetValueStr(kValor);
        if (!Services().EditorModoExibicao(text)) return;
        if (!SaveValor(text)) return; // the error was shown; the display mode stays as it was
        DisplayModeText = text;
        Ajustes().SaveValue(kModoExibicao, text);
    });
}

void TCaseAjuste::AdjustFrameRecibo(bool rebind)
{
    traced([&] {
        TCaseField* field = FieldByName(kValor);
        if (!field || !field->ControlInput) return;
        field->HEIGHT = 150;
        QWidget* control = field->ControlInput;
        const QString key = GetValueStr(kChave);
        if (!rebind) {
            QWidget* frame = Services().CriaFrameRecibo(control, key);
            if (!frame) return;
            if (!control->layout()) {
                auto* layout = new QVBoxLayout(control);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            control->layout()->addWidget(frame);
        } else {
            const QList<QWidget*> children = control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            if (children.isEmpty()) return;
            Services().VinculaFrameRecibo(children.first(), *this, key);
        }
    });
}

QString TCaseAjuste::GetCaseModoCompacto()
{
    QString text;
    for (const TTabelaCampos& tabela : kModoCompacto) {
        const QString prefix = QLatin1Char('{') + QString::fromLatin1(tabela.Tabela) + QLatin1Char('-');
        for (const QString& campo : QString::fromLatin1(tabela.Campos).split(u' ', Qt::SkipEmptyParts))
            text += prefix + campo + QLatin1Char('}');
    }
    return text;
}

QString TCaseAjuste::GetCaseModoIgnoreForms()
{
    QString text;
    for (const char* form : kModoIgnoreForms) text += QLatin1Char('{') + QString::fromLatin1(form) + QLatin1Char('}');
    return text;
}

TCaseAjuste& CaseAjuste()
{
    static TCaseAjuste instance;
    return instance;
}

void InstallAjusteDialogs()
{
    TAjusteServices services;
    // The unattended modes (silent tracing or a log memo) show no boxes: the trace facility
    // takes the message there.
    services.ShowError = [](const QString& message) {
        if (TraceSilent() || HasTraceMemo()) ShowErrorDialog(message);
        else DialogError(message);
    };
    SetAjusteServices(services);
    // The choice dialog takes its texts and keys separated by ";" (no caption holds one).
    SetSegmentoEscolha([](const QString& caption, const QString& prompt, const QString& defaultValue,
                          const QStringList& items, const QStringList& keys, QString& result) {
        return DialogInputComboLookup(caption, prompt, defaultValue, items.join(u';'), keys.join(u';'), result);
    });
}

} // namespace ordavo
