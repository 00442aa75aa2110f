#include "business/entities/finance/uniDataBoletoConta.h"

#include "business/entities/uniDataEmpresa.h"
#include "case/libCase.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libEnum.h"
#include "core/libfiles.h"
#include "doda/banking/boleto/DODaBoletoTipos.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libimages.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <map>

namespace ordavo {

using platform::traced;

namespace {

const char* const kLayouts[] = {"lPadrao",     "lCarne",       "lFatura",    "lPadraoEntrega",  "lReciboTopo", "lPadraoEntrega2",
                                "lFaturaDetal", "lTermica80mm", "lPadraoPIX", "lPrestaServicos", "lCarneA5"};
const QStringList kLayoutsFora{QStringLiteral("lPadraoPIX"), QStringLiteral("lPrestaServicos")};
const QStringList kBancosFora{QStringLiteral("cobBancoCora"),      QStringLiteral("cobBancoUY3"),
                              QStringLiteral("cobBancoAsaas"),     QStringLiteral("cobBancoQITechSCD"),
                              QStringLiteral("cobBancoPineBradesco"), QStringLiteral("cobPenseBankAPI")};

// Identifier -> caption, sorted by caption.
std::vector<std::pair<QString, QString>> Ordenados(const QString& tipo, const QStringList& ids, const QStringList& fora)
{
    std::vector<std::pair<QString, QString>> itens;
    for (int i = 0; i < ids.size(); ++i) {
        if (fora.contains(ids[i])) continue;
        QString caption = EnumCaptionTable(tipo, i);
        if (caption.isEmpty()) caption = ids[i];
        itens.emplace_back(ids[i], caption);
    }
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return itens;
}

QStringList LayoutIds()
{
    QStringList ids;
    for (const char* l : kLayouts) ids << QString::fromLatin1(l);
    return ids;
}

QStringList BancoIds()
{
    QStringList ids;
    for (int i = 0; i < doda::TDODaTipoCobrancaCount; ++i)
        ids << doda::TipoCobrancaToStr(static_cast<doda::TDODaTipoCobranca>(i));
    return ids;
}

QDate HojeSistema() { return QDate::currentDate(); }

} // namespace

QDate (*TCaseBoletoConta::Hoje)() = HojeSistema;

TCaseBoletoConta::TCaseBoletoConta(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("boletoconta.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
}

TCaseBoletoConta::~TCaseBoletoConta() = default;

QStringList TCaseBoletoConta::LayoutsImpressao()
{
    QStringList r;
    for (const auto& [id, caption] : Ordenados(QStringLiteral("DODaBoletoConversao.TDODaBolLayOut"), LayoutIds(), kLayoutsFora))
        r << id;
    return r;
}

QStringList TCaseBoletoConta::BancosOferecidos()
{
    QStringList r;
    for (const auto& [id, caption] : Ordenados(QStringLiteral("DODaBoleto.TDODaTipoCobranca"), BancoIds(), kBancosFora))
        r << id;
    return r;
}

void TCaseBoletoConta::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (phase == cepBefore && code == TCaseEventCode::cevInput) FillCombos();
        if (phase == cepAfter && code == TCaseEventCode::cevSave) SaveBanner(true);
        if (phase == cepBefore && code == TCaseEventCode::cevFieldButton && name == QLatin1String("BOC_BENE_ENDLOG"))
            ConsultarCep(*this, QStringLiteral("BOC_BENE_ENDLOG"), QStringLiteral("BOC_BENE_ENDCOM"),
                         QStringLiteral("BOC_BENE_ENDBAI"), QStringLiteral("BOC_BENE_ENDMUN"),
                         QStringLiteral("BOC_BENE_ENDUF"), QStringLiteral("BOC_BENE_ENDCEP"));
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    FillCombos();
}

void TCaseBoletoConta::FillCombos()
{
    auto fill = [this](const QString& campo, const std::vector<std::pair<QString, QString>>& itens) {
        TCaseField* f = FieldByName(campo);
        if (!f) return;
        f->LISTITEMS.clear();
        f->LISTVALUES.clear();
        for (const auto& [id, caption] : itens) {
            f->LISTITEMS << caption;
            f->LISTVALUES << id;
        }
    };
    fill(QStringLiteral("BOC_CONF_IMPRESSAO"),
         Ordenados(QStringLiteral("DODaBoletoConversao.TDODaBolLayOut"), LayoutIds(), kLayoutsFora));
    fill(QStringLiteral("BOC_CONTA_BANCO"), Ordenados(QStringLiteral("DODaBoleto.TDODaTipoCobranca"), BancoIds(), kBancosFora));
}

QString TCaseBoletoConta::SaveBanner(bool force)
{
    return traced(QString(), [&] {
        const QVariant banner = GetValueVariant(QStringLiteral("BOC_BANNER"));
        if (banner.isNull()) return QString();
        QByteArray data = banner.toByteArray();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QString tipo = ImageDecodeType(buffer);
        if (tipo.isEmpty()) tipo = QStringLiteral("jpg");
        const QString path = FileDirTemp() + QStringLiteral("bol_") + GetValueStr(QStringLiteral("BOC_UUID")) +
                             QLatin1Char('.') + tipo;
        if (QFile::exists(path) && !force) return path;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(data);
        return path;
    });
}

QString TCaseBoletoConta::GetBanner()
{
    const QString path = SaveBanner(false);
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

int TCaseBoletoConta::GetSeqDia()
{
    return traced(0, [&] {
        if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return 0;
        const QDate hoje = Hoje();
        if (GetValueDT(QStringLiteral("BOC_SEQDIA_DATA")).date() != hoje) {
            DataObject()->Edit();
            SetValueDT(QStringLiteral("BOC_SEQDIA_DATA"), QDateTime(hoje, QTime(0, 0)));
            SetValueInteger(QStringLiteral("BOC_SEQDIA_ATUAL"), 1);
            DataObject()->Post();
        }
        return GetValueInteger(QStringLiteral("BOC_SEQDIA_ATUAL"));
    });
}

void TCaseBoletoConta::SetSeqDia()
{
    traced([&] {
        if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) return;
        DataObject()->Edit();
        SetValueInteger(QStringLiteral("BOC_SEQDIA_ATUAL"), GetValueInteger(QStringLiteral("BOC_SEQDIA_ATUAL")) + 1);
        DataObject()->Post();
    });
}

TCaseBoletoConta& CaseBoletoConta()
{
    static TCaseBoletoConta instance;
    return instance;
}

} // namespace ordavo
