#include "core/libAjustes.h"

#include "core/libDBManager.h"
#include "core/libcalc.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/SQLConnection.h"
#include "platform/data/SQLQuery.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// A definitions file is a few hundred kilobytes; anything far beyond is not one.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// CONFIG, a setting, its fields: deeper nesting is not a definitions file.
constexpr int kMaxDepth = 16;

TAjusteServices& Services()
{
    static TAjusteServices services = [] {
        TAjusteServices s;
        s.BlockedModule = [](const QString&, bool) { return false; };
        s.StructureChanged = [] { return false; };
        s.ShowError = [](const QString& message) { ShowErrorDialog(message); };
        return s;
    }();
    return services;
}

// The markers of the definitions file: line breaks and angle brackets.
QString Unmark(QString text)
{
    if (!text.contains(QLatin1String("[#"))) return text;
    text.replace(QLatin1String("[#LB#]"), kLineBreak);
    text.replace(QLatin1String("[#MAIOR#]"), QLatin1String(">"));
    text.replace(QLatin1String("[#MENOR#]"), QLatin1String("<"));
    return text;
}

// Entries separated by ";", one per line: the lines of the text with every ";" a line break (a
// final empty line does not count).
QStringList Entries(const QString& text)
{
    if (text.isEmpty()) return {};
    QString lines = text;
    lines.replace(u';', u'\n');
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList list = lines.split(u'\n');
    if (!list.isEmpty() && list.last().isEmpty()) list.removeLast();
    return list;
}

void SetItemField(TAjusteItem& item, const QString& name, const QString& value)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("UUID")) item.UUID = value;
    else if (upper == QLatin1String("CATEGORIA")) item.CATEGORIA = value;
    else if (upper == QLatin1String("NOME")) item.NOME = value;
    else if (upper == QLatin1String("DETALHES")) item.DETALHES = value;
    else if (upper == QLatin1String("IDCONFIG")) item.IDCONFIG = value;
    else if (upper == QLatin1String("VALUE")) item.VALUE = value;
    else if (upper == QLatin1String("BOOLFORMAT")) item.BOOLFORMAT = value;
    else if (upper == QLatin1String("LISTITEMS")) item.LISTITEMS = Entries(value);
    else if (upper == QLatin1String("LISTVALUES")) item.LISTVALUES = Entries(value);
    else if (upper == QLatin1String("CASETYPE")) item.CASETYPE = value;
    else if (upper == QLatin1String("EXTRA")) item.EXTRA = value;
}

// The text of the current element (its own text, nested elements left out); the reader ends on
// its end element.
QString ElementText(QXmlStreamReader& xml, int depth)
{
    QString text;
    int level = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++level + depth > kMaxDepth) xml.raiseError(QStringLiteral("Aninhamento excessivo de elementos"));
        } else if (token == QXmlStreamReader::EndElement) {
            if (level-- == 0) break;
        } else if (token == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("Declarações DTD não são aceitas"));
        } else if ((token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) &&
                   level == 0) {
            text += xml.text();
        }
    }
    return text;
}

// The first column of the single row of a query with the key bound; empty for no row.
QString KeyQuery(TOvAbstractManager* manager, const QString& sql, const QString& key)
{
    if (!manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    std::unique_ptr<platform::data::TSQLQuery> query = manager->CreateQuery(sql, false, true);
    if (!query) return QString();
    query->ParamByName(QStringLiteral("KEY")).SetAsString(key);
    query->Open();
    QString result;
    if (query->FieldCount() > 0 && !query->IsEmpty() && !query->Fields()[0].IsNull())
        result = query->Fields()[0].AsString();
    query->Close();
    return result;
}

} // namespace

void SetAjusteServices(const TAjusteServices& services)
{
    TAjusteServices& s = Services();
    if (services.BlockedModule) s.BlockedModule = services.BlockedModule;
    if (services.StructureChanged) s.StructureChanged = services.StructureChanged;
    if (services.ShowError) s.ShowError = services.ShowError;
}

const TAjusteServices& AjusteServices()
{
    return Services();
}

TOvAjustes::TOvAjustes() = default;
TOvAjustes::~TOvAjustes() = default;

TOvAbstractManager* TOvAjustes::GetManager() const
{
    return Manager ? Manager : DBMainManager();
}

QString TOvAjustes::GetFileName() const
{
    return FileName.isEmpty() ? QDir(FileDirConfigura()).filePath(QStringLiteral("ajustes.xml")) : FileName;
}

bool TOvAjustes::LoadFromText(const QByteArray& text, QString& error)
{
    Items.clear();
    FIndex.clear();
    error.clear();
    if (text.size() > kMaxFileSize) {
        error = QStringLiteral("Arquivo grande demais");
        return false;
    }
    QXmlStreamReader xml(text);
    std::vector<std::unique_ptr<TAjusteItem>> items;
    bool isConfig = false;
    // Depth 0 before the root; 1 inside the root; 2 inside a setting.
    int depth = 0;
    std::unique_ptr<TAjusteItem> item;
    while (!xml.atEnd() && !xml.hasError()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("Declarações DTD não são aceitas"));
        } else if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                isConfig = xml.name().compare(QLatin1String("CONFIG"), Qt::CaseInsensitive) == 0;
                depth = 1;
            } else if (depth == 1) {
                item = std::make_unique<TAjusteItem>();
                depth = 2;
            } else {
                const QString name = xml.name().toString();
                const QString value = Unmark(ElementText(xml, depth + 1));
                if (item) SetItemField(*item, name, value);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2) {
                if (isConfig && item) items.push_back(std::move(item));
                item.reset();
            }
            --depth;
        }
    }
    if (xml.hasError()) {
        error = xml.errorString() +
                QStringLiteral(" (linha %1, coluna %2)").arg(xml.lineNumber()).arg(xml.columnNumber());
        return false;
    }
    Items = std::move(items);
    // The first definition of a key is the one found.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) FIndex.insert((*it)->UUID, it->get());
    return true;
}

bool TOvAjustes::LoadFromFile()
{
    Items.clear();
    FIndex.clear();
    return traced(false, [&] {
        const QString path = GetFileName();
        QFile file(path);
        if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly)) {
            Services().ShowError(QStringLiteral("O arquivo de configuração ") + path +
                                 QStringLiteral(" não foi encontrado!") + kLineBreak +
                                 QStringLiteral("O sistema pode não funcionar adequadamente sem este arquivo!"));
            return false;
        }
        QString error;
        if (file.size() > kMaxFileSize) {
            error = QStringLiteral("Arquivo grande demais");
        } else if (LoadFromText(file.readAll(), error)) {
            return true;
        }
        Services().ShowError(QStringLiteral("Erro lendo o arquivo XML ") + path + QStringLiteral(": ") + error);
        return false;
    });
}

TAjusteItem* TOvAjustes::FindConfig(const QString& key) const
{
    if (FIndex.size() == qsizetype(Items.size())) return FIndex.value(key, nullptr);
    for (const auto& item : Items) // the list was changed from outside: look it through
        if (item->UUID == key) return item.get();
    return nullptr;
}

bool TOvAjustes::UseCache() const
{
    const TOvAbstractManager* manager = GetManager();
    return manager && manager->IsEncrypted();
}

bool TOvAjustes::ReadValue(const QString& key, QString& value) const
{
    const TAjusteItem* item = FindConfig(key);
    if (!item || !item->Cached) return false;
    value = item->CachedValue;
    return true;
}

void TOvAjustes::SaveValue(const QString& key, const QString& value)
{
    if (TAjusteItem* item = FindConfig(key)) {
        item->CachedValue = value;
        item->Cached = true;
    }
}

QString TOvAjustes::GetConfigValue(const QString& key)
{
    return traced(QString(), [&] {
        const bool cache = UseCache();
        QString value;
        if (cache && ReadValue(key, value)) return value;
        value = KeyQuery(GetManager(), QStringLiteral("SELECT AJU_VALOR FROM AJUSTE WHERE AJU_UUID = :KEY"), key);
        if (cache) SaveValue(key, value);
        return value;
    });
}

int TOvAjustes::GetConfigValueInt(const QString& key)
{
    return traced(0, [&] {
        bool ok = false;
        const int value = GetConfigValue(key).toInt(&ok);
        return ok ? value : 0;
    });
}

double TOvAjustes::GetConfigValueFloat(const QString& key)
{
    return traced(0.0, [&] {
        double value = 0;
        return platform::TryStrToFloat(GetConfigValue(key), value) ? value : 0.0;
    });
}

bool TOvAjustes::GetConfigValueBool(const QString& key)
{
    return traced(false, [&] {
        const TAjusteItem* item = FindConfig(key);
        const QString format = item ? item->BOOLFORMAT : QStringLiteral("0;1;-;");
        const QStringList entries = TextSplit(format, u';');
        if (entries.size() < 2) return false;
        return GetConfigValue(key) == entries.at(1);
    });
}

QString TOvAjustes::GetConfigIdent(const QString& key)
{
    return traced(QString(), [&]() -> QString {
        const QString code =
            KeyQuery(GetManager(), QStringLiteral("SELECT AJU_IDCONFIG FROM AJUSTE WHERE AJU_UUID = :KEY"), key);
        if (code.trimmed().isEmpty()) return code;
        return QStringLiteral("É possível ajustar isso alterando a configuração código ") + code +
               QStringLiteral(" em \"ajustes globais\".");
    });
}

QString TOvAjustes::GetTimeFormatPonto()
{
    return traced(QString(), [&]() -> QString {
        QString text = GetConfigValue(QStringLiteral("cfgCasasHoras")).trimmed();
        if (text.isEmpty()) text = QStringLiteral("3");
        double casas = 0;
        if (!platform::TryStrToFloat(text, casas))
            throw platform::Exception(QStringLiteral("\"%1\" não é um número válido").arg(text));
        const int n = std::clamp(int(Arredonda(0, casas)), 0, 15);
        return QStringLiteral(",0.") + QString(n, u'#');
    });
}

Currency TOvAjustes::GetFrete(const QString& bairro)
{
    return traced(Currency(), [&] {
        double fee = GetConfigValueFloat(QStringLiteral("cfgPDVFreteAutomatico"));
        if (bairro.isEmpty()) return Currency(fee);
        const QString lines = GetConfigValue(QStringLiteral("cfgPDVFreteAutomaticoBairro"));
        if (lines.trimmed().isEmpty()) return Currency(fee);
        const QString wanted = TextUpper(bairro);
        for (const QString& line : lines.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            if (TextUpper(line.left(eq)) != wanted) continue;
            double value = 0;
            if (platform::TryStrToFloat(line.mid(eq + 1).trimmed(), value)) fee = value;
        }
        return Currency(fee);
    });
}

bool TOvAjustes::DescontoPermitido(Currency subtotal, Currency descontoMinimo, Currency desconto)
{
    return traced(false, [&] {
        if (subtotal <= Currency()) return true;
        const double limite = GetConfigValueFloat(QStringLiteral("cfgLimiteDesconto"));
        if (limite <= 0) return true;
        // Percentages compared as exact amounts (discount x 100 against limit x subtotal), so
        // that a discount of exactly the limit is within it.
        const Currency limiteValor = Currency(limite) * subtotal;
        const Currency cem(100);
        if (desconto * cem <= limiteValor) return true;
        if (descontoMinimo * cem > limiteValor && desconto == descontoMinimo) return true;
        if (!Services().BlockedModule(QStringLiteral("{VEN-LIMITEDESCONTO}"), true)) return true;
        Services().ShowError(QStringLiteral("Desconto acima do limite de ") +
                             platform::FormatFloat(QStringLiteral(",0.##%"), limite) +
                             QStringLiteral(" definido nas configurações!") + kLineBreak +
                             GetConfigIdent(QStringLiteral("cfgLimiteDesconto")));
        return false;
    });
}

double TOvAjustes::GetLucroCalc(const QString& regra, Currency custo, Currency preco)
{
    return traced(0.0, [&] {
        if (preco == Currency()) return 0.0;
        if (regra == QLatin1String("itemCusto")) return LucroPercentual(1, custo.toDouble(), preco.toDouble());
        if (regra == QLatin1String("itemVenda")) return LucroPercentual(0, custo.toDouble(), preco.toDouble());
        return 0.0;
    });
}

double TOvAjustes::GetLucro(Currency custo, Currency preco)
{
    return traced(0.0, [&] {
        return GetLucroCalc(GetConfigValue(QStringLiteral("cfgRegraCalculoLucro")), custo, preco);
    });
}

Currency TOvAjustes::GetPreco(Currency custo, double percentual)
{
    return traced(Currency(), [&] {
        if (percentual == 0) return custo;
        const QString regra = GetConfigValue(QStringLiteral("cfgRegraCalculoLucro"));
        if (regra == QLatin1String("itemCusto")) return Currency(PrecoPorLucro(1, custo.toDouble(), percentual));
        if (regra == QLatin1String("itemVenda")) return Currency(PrecoPorLucro(0, custo.toDouble(), percentual));
        return custo;
    });
}

bool TOvAjustes::DashBoardLiberado()
{
    return traced(false, [&] {
        return GetConfigValueBool(QStringLiteral("cfgDashboard")) &&
               !Services().BlockedModule(QStringLiteral("{EST-DASHBOARD}"), false);
    });
}

void TOvAjustes::Start()
{
    if (FStarted) return;
    FStarted = true;
    LoadFromFile();
}

void TOvAjustes::Reset()
{
    Items.clear();
    FIndex.clear();
    FStarted = false;
}

void TOvAjustes::SetDefaultValues()
{
    traced([&] {
        Start();
        if (!Services().StructureChanged()) return;
        TOvAbstractManager* manager = GetManager();
        if (!manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        // One statement prepared once, its values bound for each definition; all of it in one
        // transaction, so that a failure leaves the table as it was.
        std::unique_ptr<platform::data::TSQLQuery> query = manager->CreateQuery(
            QStringLiteral("UPDATE OR INSERT INTO AJUSTE (AJU_UUID, AJU_CATEGORIA, AJU_NOME, AJU_DETALHES, "
                           "AJU_IDCONFIG, AJU_PADRAO, AJU_LASTLOAD) VALUES (:UUID, :CATEGORIA, :NOME, :DETALHES, "
                           ":IDCONFIG, :PADRAO, :LASTLOAD)"),
            false, false);
        if (!query) return; // the connection failure was reported
        platform::data::TSQLConnection* connection = query->Connection();
        const bool own = connection && !connection->InTransaction();
        if (own) connection->StartTransaction();
        try {
            const QDate today = QDate::currentDate();
            for (const auto& item : Items) {
                query->ParamByName(QStringLiteral("UUID")).SetAsString(item->UUID);
                query->ParamByName(QStringLiteral("CATEGORIA")).SetAsString(item->CATEGORIA);
                query->ParamByName(QStringLiteral("NOME")).SetAsString(item->NOME);
                query->ParamByName(QStringLiteral("DETALHES")).SetAsString(item->DETALHES);
                query->ParamByName(QStringLiteral("IDCONFIG")).SetAsString(item->IDCONFIG);
                query->ParamByName(QStringLiteral("PADRAO")).SetAsString(item->VALUE);
                query->ParamByName(QStringLiteral("LASTLOAD")).SetAsDate(today);
                query->ExecSQL();
            }
            query->SetSQL(QStringLiteral("UPDATE AJUSTE SET AJU_VALOR = AJU_PADRAO WHERE AJU_VALOR IS NULL"));
            query->ExecSQL();
            query->SetSQL(QStringLiteral("DELETE FROM AJUSTE WHERE AJU_LASTLOAD < CURRENT_DATE-2"));
            query->ExecSQL();
            if (own) connection->Commit();
        } catch (...) {
            if (own) connection->Rollback();
            throw;
        }
    });
}

TOvAjustes& Ajustes()
{
    static TOvAjustes ajustes;
    return ajustes;
}

QString GetConfigValue(const QString& key)
{
    return Ajustes().GetConfigValue(key);
}

int GetConfigValueInt(const QString& key)
{
    return Ajustes().GetConfigValueInt(key);
}

double GetConfigValueFloat(const QString& key)
{
    return Ajustes().GetConfigValueFloat(key);
}

bool GetConfigValueBool(const QString& key)
{
    return Ajustes().GetConfigValueBool(key);
}

QString GetConfigIdent(const QString& key)
{
    return Ajustes().GetConfigIdent(key);
}

} // namespace ordavo
