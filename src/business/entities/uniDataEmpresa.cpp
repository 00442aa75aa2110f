#include "business/entities/uniDataEmpresa.h"

#include "business/entities/people/uniDataUsuario.h"

#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "core/uniSegmentos.h"
#include "doda/dfe/base/DODaIBGE.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "business/reports/libReport.h"
#include "ui/libDialogs.h"
#include "ui/libimages.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

namespace ordavo {

using platform::traced;

namespace {

const QString kEmpresaXml = QStringLiteral("empresa.xml");

TEmpresaServices& Services()
{
    static TEmpresaServices services = [] {
        TEmpresaServices s;
        s.EmpresaLogada = [] { return CaseUsuario().LoggedCompanyKey; };
        s.CompartilhaPessoa = [] { return seg_compartilhapessoa(); };
        s.CodigoMunicipio = [](const QString& cidade, const QString& uf) {
            try {
                return doda::BuscarCodigoMunicipio(cidade, uf);
            } catch (...) {
                return 0; // empty city or unknown state: no code
            }
        };
        s.CodigoPais = [](const QString& pais) {
            return pais.trimmed().compare(QLatin1String("BRASIL"), Qt::CaseInsensitive) == 0 ? 1058 : 0;
        };
        s.PaisesNomes = [] { return QStringList{QStringLiteral("BRASIL")}; };
        s.Documento = [](TCaseForm&, const QString&, const QString&) { DialogModuloIndisponivel(); };
        // street, complement, district, city, state, postal code
        s.ConsultarCep = [](TCaseForm& caso, const QStringList& c) {
            ordavo::ConsultarCep(caso, c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5));
        };
        return s;
    }();
    return services;
}

// Line-separated texts of the enumeration helper as a list.
QStringList Lines(const QString& text)
{
    QStringList list = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!list.isEmpty() && list.last().isEmpty()) list.removeLast();
    return list;
}

// The enumerations of the document library offered by the company screen, described under
// their caption-table names (identifiers in declaration order).
const TOvEnumInfo& InfoCRT()
{
    static const TOvEnumInfo info("dfeConversaoNFe.TdfeCRT",
                                  "crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI");
    return info;
}
const TOvEnumInfo& InfoRegTribISSQN()
{
    static const TOvEnumInfo info("DODaDFe.Conversao.TRegTribISSQN",
                                  "RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, "
                                  "RTISSCooperativa, RTISSMEI, RTISSMEEPP, RTISSNenhum");
    return info;
}
const TOvEnumInfo& InfoOptanteSN()
{
    static const TOvEnumInfo info("DODaNFSeXConversao.TOptanteSN", "osnNaoOptante, osnOptanteMEI, osnOptanteMEEPP");
    return info;
}
const TOvEnumInfo& InfoRegimeApuracaoSN()
{
    static const TOvEnumInfo info("DODaNFSeXConversao.TRegimeApuracaoSN",
                                  "raFederaisMunicipalpeloSN, raFederaisSN, raFederaisMunicipalforaSN");
    return info;
}

// The eight special NFS-e regimes offered, with their ordinals in TnfseRegimeEspecialTributacao.
struct TRegimeEspecial {
    const char* Id;
    int Ordinal;
};
constexpr TRegimeEspecial kRegimesEspeciais[] = {
    {"retNenhum", 0},          {"retCooperativa", 4},           {"retEstimativa", 2},
    {"retMicroempresaMunicipal", 1}, {"retNotarioRegistrador", 18}, {"retISSQNAutonomos", 16},
    {"retSociedadeProfissionais", 3}, {"retOutros", 14},
};

// Order of a sharing level (1 .. 5); unknown texts count as 1.
int NivelOrdem(const QString& nivel)
{
    const QString upper = nivel.toUpper();
    if (upper == QLatin1String("ITEMPARCIAL1")) return 2;
    if (upper == QLatin1String("ITEMPARCIAL2")) return 3;
    if (upper == QLatin1String("ITEMPARCIAL3")) return 4;
    if (upper == QLatin1String("ITEMTOTAL")) return 5;
    return 1;
}

QString NivelRequerido(const QString& id)
{
    static const QStringList parcial1{"PESSOA", "FORMAPAGA", "IMOVEL", "PRODUTO", "PRODUTOPROMO", "PRODUTOKIT",
                                      "FROTA", "FROTACUSTO"};
    static const QStringList parcial2{"FUNCIONARIO", "FERIADO", "FUNCIONARIOCAIXA", "TURNO", "BANCOHORA", "PONTO"};
    static const QStringList parcial3{"DOCEMITIDO", "FRETAMENTOROTA", "LOCATABELA", "PESSOAEQUIPAMENTO"};
    static const QStringList total{
        "CAIXA", "BOLETOCONTA", "BOLETO", "CONTRATO", "CONTRATOPARCELA", "CONTRATOCOBRANCA", "LIGA",
        "PESSOAPREFERENCIA", "PESSOAMENSAGEM", "PDV", "PRODUTOACERTO", "PRODUTOCOMPRA", "VW_PRODUTO_COMPRAENTREGA",
        "PRODUTOLOTE", "VW_PRODUTO_PRODUZDIA", "PRODUTOPRODUZIDO", "VW_PRODUTO_COMPRAHISTORICO", "VW_PRODUTO_SERIAL",
        "VW_PRODUTO_HISTORICO", "FROTADESPESA", "FROTAPNEU", "FROTASAIDA", "FROTASERVICO", "VENDA",
        "VW_VENDA_ENTREGA", "FRETAMENTO", "LINHA", "LINHAGERA", "LINHAPASSAGEIRO", "EMPRESTIMO", "ORDEMSERVICO",
        "RMA", "VW_PESSOAEQUIPAMENTO_HISTORICO", "LOCA", "CONSULTALOCAITEM", "CTE", "CTEINUTILIZA", "CTETABELA",
        "MDFE", "NFE", "NFEINUTILIZA", "NFEMANIFESTO", "NFSE", "FESTA", "PAGAMENTODIGITAL"};
    if (parcial1.contains(id)) return QStringLiteral("itemParcial1");
    if (parcial2.contains(id)) return QStringLiteral("itemParcial2");
    if (parcial3.contains(id)) return QStringLiteral("itemParcial3");
    if (total.contains(id)) return QStringLiteral("itemTotal");
    return QStringLiteral("itemIsolado");
}

// The text with its first `from` (any letter case) replaced by `to`.
QString ReplaceFirst(const QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    QString result = text;
    return result.replace(at, from.size(), to);
}

// The table of a count text: the first word after "FROM " of its FROM clause, upper-cased.
QString CountTable(const QString& sql)
{
    const auto select = DBExtractSQL(sql);
    const QString from = select ? select->FromClause : QString();
    const qsizetype at = from.indexOf(QLatin1String("FROM "), 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    const QString rest = from.mid(at + 5).trimmed();
    return rest.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
}

} // namespace

void SetEmpresaServices(const TEmpresaServices& services)
{
    TEmpresaServices& s = Services();
    if (services.EmpresaLogada) s.EmpresaLogada = services.EmpresaLogada;
    if (services.CompartilhaPessoa) s.CompartilhaPessoa = services.CompartilhaPessoa;
    if (services.CodigoMunicipio) s.CodigoMunicipio = services.CodigoMunicipio;
    if (services.CodigoPais) s.CodigoPais = services.CodigoPais;
    if (services.PaisesNomes) s.PaisesNomes = services.PaisesNomes;
    if (services.Documento) s.Documento = services.Documento;
    if (services.ConsultarCep) s.ConsultarCep = services.ConsultarCep;
}

QString EmpresaLogadaUUID()
{
    return Services().EmpresaLogada();
}

QString& EmpresaLookupRegistry()
{
    static QString registry;
    return registry;
}

// ---------------------------------------------------------------------------------------------

TCaseEmpresa::TCaseEmpresa(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = kEmpresaXml;
}

TCaseEmpresa::~TCaseEmpresa()
{
    if (FMemoryLookup) FMemoryLookup->DestroyLookup();
}

void TCaseEmpresa::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    FillComboLists();
}

void TCaseEmpresa::FillComboLists()
{
    auto set = [this](const char* name, const QStringList& items, const QStringList* values) {
        TCaseField* f = FieldByName(QString::fromLatin1(name));
        if (!f) return;
        f->LISTITEMS = items;
        if (values) f->LISTVALUES = *values;
    };
    auto fromEnum = [&set](const char* name, const TOvEnumInfo& info) {
        const QStringList values = Lines(info.EnumToStringList(QString()));
        set(name, Lines(info.EnumToTranslatedList(QString())), &values);
    };
    set("EMP_ENDPAIS", Services().PaisesNomes(), nullptr);
    fromEnum("EMP_REGIME", InfoCRT());
    fromEnum("EMP_REGIMEISS", InfoRegTribISSQN());
    const QStringList cteValues{QStringLiteral("crtSimplesNacional"), QStringLiteral("crtSimplesExcessoReceita"),
                                QStringLiteral("crtRegimeNormal"), QStringLiteral("crtSimplesNacionalMEI")};
    set("EMP_REGIMECTE",
        {QStringLiteral("SIMPLES NACIONAL"), QStringLiteral("SIMPLES NACIONAL, EXCESSO SUBLIMITE DE RECEITA BRUTA"),
         QStringLiteral("REGIME NORMAL"), QStringLiteral("SIMPLES NACIONAL - MICROEMPREENDEDOR INDIVIDUAL - MEI")},
        &cteValues);
    QStringList especialItems, especialValues;
    for (const TRegimeEspecial& r : kRegimesEspeciais) {
        especialValues << QString::fromLatin1(r.Id);
        especialItems << EnumCaptionTable(u"DODaNFSeXConversao.TnfseRegimeEspecialTributacao", r.Ordinal);
    }
    set("EMP_NFSE_REGIMEESPECIAL", especialItems, &especialValues);
    fromEnum("EMP_NFSE_OPTANTESN", InfoOptanteSN());
    fromEnum("EMP_NFSE_REGAPTRIBSN", InfoRegimeApuracaoSN());
}

void TCaseEmpresa::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                               TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (phase != cepBefore) return;
    auto refuse = [](const QString& message) {
        DialogError(message);
        platform::Abort();
    };
    switch (code) {
    case TCaseEventCode::cevDelete:
        if (!GetValueStr(QStringLiteral("EMP_IDINTERNO")).isEmpty())
            refuse(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não pode ser "
                                  "removida!"));
        break;
    case TCaseEventCode::cevClone:
        if (!GetValueStr(QStringLiteral("EMP_IDINTERNO")).isEmpty())
            refuse(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não pode ser "
                                  "clonada (para evitar erros)!"));
        break;
    case TCaseEventCode::cevSave: {
        QString cidade = GetValueStr(QStringLiteral("EMP_ENDMUN")).trimmed();
        if (cidade.isEmpty()) cidade = GetValueStr(QStringLiteral("EMP_ENDUF")).trimmed();
        if (!cidade.isEmpty() && !UpdateCodigoCidade())
            refuse(QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!"));
        QString icms = GetValueStr(QStringLiteral("EMP_ICMS_MUN")).trimmed();
        if (icms.isEmpty()) icms = GetValueStr(QStringLiteral("EMP_ICMS_UF")).trimmed();
        if (!icms.isEmpty() && !UpdateCodigoCidadeICMS())
            refuse(QStringLiteral("A cidade e/ou uf do fato gerador do ICMS informada é inválida, corrija o "
                                  "cadastro para salvar!"));
        if (!GetValueStr(QStringLiteral("EMP_ENDPAIS")).trimmed().isEmpty() && !UpdateCodigoPais())
            refuse(QStringLiteral("O país informado é inválido, corrija o cadastro para salvar!"));
        break;
    }
    case TCaseEventCode::cevReport:
        if (name == QLatin1String("DOCUMENTO"))
            Services().Documento(*this, QStringLiteral("da empresa ") + GetValueStr(QStringLiteral("EMP_FANTASIA")),
                                 GetKeyValue());
        break;
    case TCaseEventCode::cevFieldButton:
        if (name == QLatin1String("EMP_ENDLOG"))
            Services().ConsultarCep(*this, {QStringLiteral("EMP_ENDLOG"), QStringLiteral("EMP_ENDCOM"),
                                            QStringLiteral("EMP_ENDBAI"), QStringLiteral("EMP_ENDMUN"),
                                            QStringLiteral("EMP_ENDUF"), QStringLiteral("EMP_ENDCEP")});
        break;
    default:
        break;
    }
}

void TCaseEmpresa::OpenLogged()
{
    traced([&] {
        Start();
        const QString logada = EmpresaLogadaUUID();
        if (DataObject() && DataObject()->Active() && GetKeyValue() == logada) return;
        OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(logada));
    });
}

void TCaseEmpresa::OpenCNPJ(const QString& cnpj)
{
    traced([&] {
        Start();
        OpenDataset(QStringLiteral("WHERE EMP_DOCCNPJ = ") + DBQuotedStr(cnpj));
        if (GetKeyValue().isEmpty()) OpenLogged();
    });
}

QString TCaseEmpresa::GetCertFileName()
{
    return traced(QString(), [&]() -> QString {
        OpenLogged();
        const QString cnpj = GetValueStr(QStringLiteral("EMP_DOCCNPJ"));
        if (!cnpj.trimmed().isEmpty()) return QStringLiteral("cert_") + cnpj + QStringLiteral(".ini");
        return QStringLiteral("certificado.ini");
    });
}

QString TCaseEmpresa::GetLogotipo()
{
    return traced(QString(), [&]() -> QString {
        OpenLogged();
        const platform::data::TField* foto = DataObject() ? DataObject()->FieldByName(IMAGEFIELD) : nullptr;
        if (!foto || foto->IsNull()) return QString();
        QByteArray bytes = foto->AsBytes();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        const QString path = FileDirTemp() + QStringLiteral("logoreport.") + ImageDecodeType(stream);
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + path);
        return path;
    });
}

void TCaseEmpresa::AdjustReport()
{
    traced([&] {
        OpenLogged();
        ReportHeaderLogo = GetLogotipo();
        ReportHeaderLine1 = GetValueStr(QStringLiteral("EMP_LINHA1"));
        ReportHeaderLine2 = GetValueStr(QStringLiteral("EMP_LINHA2"));
        ReportHeaderLine3 = GetValueStr(QStringLiteral("EMP_LINHA3"));
        ReportHeaderLine4 = GetValueStr(QStringLiteral("EMP_LINHA4"));
    });
}

QString TCaseEmpresa::GetEnderecoCompleto()
{
    return traced(QString(), [&]() -> QString {
        return TextEndereco(GetValueStr(QStringLiteral("EMP_ENDLOG")), GetValueStr(QStringLiteral("EMP_ENDNUM")),
                            GetValueStr(QStringLiteral("EMP_ENDCOM")), GetValueStr(QStringLiteral("EMP_ENDBAI")),
                            GetValueStr(QStringLiteral("EMP_ENDMUN")), GetValueStr(QStringLiteral("EMP_ENDUF")),
                            GetValueStr(QStringLiteral("EMP_ENDCEP")));
    });
}

bool TCaseEmpresa::UpdateCodigo(const QString& cidadeField, const QString& ufField, const QString& codeField)
{
    const int code = Services().CodigoMunicipio(GetValueStr(cidadeField), GetValueStr(ufField));
    if (code != 0) SetValueStr(codeField, QString::number(code));
    return code != 0;
}

bool TCaseEmpresa::UpdateCodigoCidade()
{
    return traced(false, [&] {
        return UpdateCodigo(QStringLiteral("EMP_ENDMUN"), QStringLiteral("EMP_ENDUF"), QStringLiteral("EMP_ENDMUNCOD"));
    });
}

bool TCaseEmpresa::UpdateCodigoCidadeICMS()
{
    return traced(false, [&] {
        return UpdateCodigo(QStringLiteral("EMP_ICMS_MUN"), QStringLiteral("EMP_ICMS_UF"),
                            QStringLiteral("EMP_ICMS_MUNCOD"));
    });
}

bool TCaseEmpresa::UpdateCodigoPais()
{
    return traced(false, [&] {
        const int code = Services().CodigoPais(GetValueStr(QStringLiteral("EMP_ENDPAIS")));
        if (code != 0) SetValueStr(QStringLiteral("EMP_ENDPAISCOD"), QString::number(code));
        return code != 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Sharing

bool TCaseEmpresa::PodeVerTudo(TCaseForm* aCase)
{
    return traced(false, [&] { return PodeVerTudo(GetNivelRequeridoCompartilha(aCase)); });
}

bool TCaseEmpresa::PodeVerTudo(const QString& nivel)
{
    return traced(false, [&] { return NivelOrdem(NivelLogado()) >= NivelOrdem(nivel); });
}

QString TCaseEmpresa::NivelLogado()
{
    Start();
    const QString logada = EmpresaLogadaUUID();
    if (DataObject() && DataObject()->Active() && !logada.isEmpty() && GetKeyValue() == logada)
        return GetValueStr(QStringLiteral("EMP_COMPARTILHA"));
    auto query = Manager->OpenQuery(QStringLiteral("SELECT EMP_COMPARTILHA FROM EMPRESA WHERE EMP_UUID = ") +
                                    DBQuotedStr(logada));
    if (!query || query->IsEmpty()) return QString(); // no such company: isolated
    return query->Fields()[0].AsString();
}

QString TCaseEmpresa::GetNivelRequeridoCompartilha(TCaseForm* aCase)
{
    return traced(QString(QStringLiteral("itemIsolado")), [&]() -> QString {
        if (!aCase) return QStringLiteral("itemIsolado");
        aCase->Start();
        return NivelRequerido(aCase->ID);
    });
}

QString TCaseEmpresa::GetSQLExtraCompartilha(TCaseForm* aCase)
{
    return traced(QString(), [&]() -> QString {
        if (!aCase) return QString();
        aCase->Start();
        if (aCase->ID == QLatin1String("PESSOA"))
            return Services().CompartilhaPessoa() ? QStringLiteral("OR PES_IDINTERNO IS NOT NULL") : QString();
        if (aCase->ID == QLatin1String("FUNCIONARIO")) return QStringLiteral("OR FUN_IDINTERNO IS NOT NULL");
        if (aCase->ID == QLatin1String("FORMAPAGA")) return QStringLiteral("OR FOR_IDINTERNO IS NOT NULL");
        return QString();
    });
}

namespace {
// `sql` with `condition` (" WHERE (...)") joined to its WHERE clause, or as its WHERE clause;
// `condition` alone for an empty `sql`. Raises when the SQL cannot be parsed.
QString Restrict(const QString& sql, const QString& condition)
{
    if (sql.isEmpty()) return condition;
    auto select = DBExtractSQL(sql);
    if (!select) throw platform::Exception(QStringLiteral("Não foi possível interpretar o SQL: ") + sql);
    if (!select->WhereClause.trimmed().isEmpty())
        select->WhereClause += ReplaceFirst(condition, QStringLiteral("WHERE "), QStringLiteral("AND "));
    else
        select->WhereClause = condition;
    return DBCombineSQL(*select);
}
} // namespace

QString TCaseEmpresa::GetSQLCompartilha(const QString& sql, const QString& extra, const QString& nivel,
                                        const QString& tableName)
{
    auto condition = [&]() -> QString {
        const QString table = sql.isEmpty() ? tableName : DBExtractSQLTable(sql);
        if (table.isEmpty()) throw platform::Exception(QStringLiteral("Tabela não identificada no SQL: ") + sql);
        return QStringLiteral(" WHERE (") + table + QStringLiteral(".EMP_UUID = ") + DBQuotedStr(EmpresaLogadaUUID()) +
               u' ' + extra + u')';
    };
    if (NivelOrdem(nivel) <= 1) return sql; // every level reaches it
    try {
        OpenLogged();
        if (NivelOrdem(NivelLogado()) >= NivelOrdem(nivel)) return sql;
    } catch (const platform::EAbort&) {
    } catch (...) {
        TraceError(QStringLiteral("uniDataEmpresa"), QString(), QStringLiteral("TCaseEmpresa.GetSQLCompartilha"),
                   platform::CurrentExceptionMessage());
    }
    // Below the level, or the level could not be read: restricted to the logged company. A text
    // that cannot be restricted is refused (empty), never handed back unrestricted.
    return traced(QString(), [&] { return Restrict(sql, condition()); });
}

void TCaseEmpresa::AdjustCompartilha(TCaseForm* aCase, TCaseEventCode code, int phase, TCaseObject* obj)
{
    traced([&] {
        if (phase != cepBefore || !aCase) return;
        auto* field = dynamic_cast<TCaseField*>(obj);
        switch (code) {
        case TCaseEventCode::cevRefreshLookupSql: {
            if (!field) return;
            const QString entry = aCase->ID + u'.' + field->GetID() + u';';
            if (!EmpresaLookupRegistry().contains(entry)) EmpresaLookupRegistry() += entry;
            break;
        }
        case TCaseEventCode::cevView:
            AdjustFormVisibility(aCase);
            break;
        case TCaseEventCode::cevUpdateControlInput:
            if (field && field->FIELDTYPE == TCaseFieldType::cftLookup && !field->LISTSQL.isEmpty() &&
                field->LookupCase && field->FIELDNAME != QLatin1String("EMP_UUID"))
                AdjustFieldVisibility(field);
            break;
        default:
            break;
        }
    });
}

void TCaseEmpresa::AdjustFormVisibility(TCaseForm* aCase)
{
    traced([&] {
        if (!aCase) return;
        aCase->Start();
        const QString extra = GetSQLExtraCompartilha(aCase);
        const QString nivel = GetNivelRequeridoCompartilha(aCase);
        aCase->SQL = GetSQLCompartilha(aCase->BaseSQL, extra, nivel, aCase->TABLENAME);
        const QString where = QStringLiteral("WHERE ");
        // A text with a WHERE keeps it whole in parentheses and gains the condition with AND; a
        // text without one gets the condition as its WHERE.
        auto join = [&where](const QString& base, const QString& condition, bool isSelect) -> QString {
            if (base.contains(where, Qt::CaseInsensitive))
                return ReplaceFirst(base, where, QStringLiteral("WHERE (")) + u')' +
                       ReplaceFirst(condition, where, QStringLiteral(" AND "));
            if (condition.isEmpty()) return base;
            if (!isSelect) return condition.trimmed();
            return Restrict(base, condition);
        };
        for (const auto& search : aCase->Searches) {
            if (!search->BaseSQLCOUNT.trimmed().isEmpty()) {
                const QString countCondition =
                    GetSQLCompartilha(QString(), extra, nivel, CountTable(search->BaseSQLCOUNT));
                search->SQLCOUNT = join(search->BaseSQLCOUNT, countCondition, true);
            }
            const QString filterCondition = GetSQLCompartilha(QString(), extra, nivel, aCase->TABLENAME);
            search->SQLFILTER = join(search->BaseSQLFILTER, filterCondition, false);
        }
    });
}

void TCaseEmpresa::AdjustFieldVisibility(TCaseField* field)
{
    traced([&] {
        if (!field) return;
        const QString owner = field->Owner ? field->Owner->ID : QString();
        if (EmpresaLookupRegistry().contains(owner + u'.' + field->GetID() + u';')) return;
        TCaseForm* looked = field->LookupCase;
        field->LISTSQL = GetSQLCompartilha(field->ListBaseSQL, GetSQLExtraCompartilha(looked),
                                           GetNivelRequeridoCompartilha(looked), looked ? looked->TABLENAME : QString());
    });
}

// ---------------------------------------------------------------------------------------------

TMemoryLookup* TCaseEmpresa::CreateMemoryLookup()
{
    return traced(static_cast<TMemoryLookup*>(nullptr), [&]() -> TMemoryLookup* {
        Start();
        auto lookup = std::make_unique<TMemoryLookup>();
        if (!lookup->CreateLookup(Manager->OpenQuery(QStringLiteral("SELECT EMP_UUID, EMP_FANTASIA FROM EMPRESA "
                                                                    "WHERE EMP_ATIVO = 1 ORDER BY EMP_FANTASIA")),
                                  QStringLiteral("EMP_UUID"), QStringLiteral("EMP_FANTASIA")))
            return nullptr;
        FMemoryLookup = std::move(lookup);
        return FMemoryLookup.get();
    });
}

void TCaseEmpresa::DestroyMemoryLookup()
{
    traced([&] {
        if (!FMemoryLookup) return;
        FMemoryLookup->DestroyLookup();
        FMemoryLookup.reset();
    });
}

QString TCaseEmpresa::GetMemoryLookupUUID()
{
    return traced(QString(), [&]() -> QString { return FMemoryLookup ? FMemoryLookup->GetLookupValue() : QString(); });
}

TCaseEmpresa& CaseEmpresa()
{
    static TCaseEmpresa& instance = []() -> TCaseEmpresa& {
        static TCaseEmpresa global;
        global.ModuleInstance = 1;
        return global;
    }();
    return instance;
}

} // namespace ordavo
