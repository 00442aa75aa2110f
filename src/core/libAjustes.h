#pragma once
// The global settings ("ajustes globais"): one row per setting in the table AJUSTE, shared by
// every station, company and user of the database, defined by the file "ajustes.xml" of the
// "Configura" folder (category, name, explanation, code, kind, list items and default of each).
//
// This unit holds the reads that every layer calls (GetConfigValue and its typed forms, the
// code hint, the delivery fee, the discount limit, profit and price by the configured rule), the
// definitions read from the file with their cache, and the start-up refresh of the table
// (SetDefaultValues). The settings screen and the settings that change program-wide values are
// the settings case (business/entities/uniDataAjuste).
//
// The cache keeps each key's last value read or saved; it is used only while the database
// connection came from an enciphered connection text (IsEncrypted of the manager); with an
// ordinary connection every read is one single-row query by primary key.
//
// Every routine reports its errors to the trace facility and returns what it had so far (empty
// text, 0, false). User-interface thread only.
#include "platform/base/Currency.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace ordavo {

class TOvAbstractManager;

// One setting definition of "ajustes.xml".
class TAjusteItem {
public:
    QString UUID;       // the key (AJU_UUID), such as "cfgPDVPizzaPreco"
    QString CATEGORIA;
    QString NOME;
    QString DETALHES;
    QString IDCONFIG;   // the code shown to the user
    QString VALUE;      // the default
    QString CachedValue;
    bool Cached = false;
    QString BOOLFORMAT; // stored false;stored true;shown false;shown true;
    QStringList LISTITEMS;
    QStringList LISTVALUES;
    QString CASETYPE;   // identifier of the editor's field kind ("cftBoolean", ...), as written
    QString EXTRA;      // "QUANTITY", "CURRENCY", "PERCENT"
};

// What the settings ask of services outside them; each hook has a neutral default until its
// owner sets it.
struct TAjusteServices {
    // Whether the logged user is blocked for a permission key, optionally offering another
    // user's login; default: not blocked.
    std::function<bool(const QString& key, bool offerLogin)> BlockedModule;
    // The database structure was created or updated during this start-up; default: false.
    std::function<bool()> StructureChanged;
    // An error message for the user; default: the trace facility's error dialog.
    std::function<void(const QString& message)> ShowError;
};
// Replaces the hooks; an empty hook keeps its default.
void SetAjusteServices(const TAjusteServices& services);
const TAjusteServices& AjusteServices();

class TOvAjustes {
public:
    TOvAjustes();
    ~TOvAjustes();
    TOvAjustes(const TOvAjustes&) = delete;
    TOvAjustes& operator=(const TOvAjustes&) = delete;

    // The definitions, in file order (owned).
    std::vector<std::unique_ptr<TAjusteItem>> Items;
    // The manager the settings read through; none: the data module's main manager.
    TOvAbstractManager* Manager = nullptr;
    // The definitions file; empty: "ajustes.xml" in the "Configura" folder.
    QString FileName;

    TOvAbstractManager* GetManager() const;
    QString GetFileName() const;

    // Empties the list and reads the definitions file. A missing file shows "O arquivo de
    // configuração <path> não foi encontrado!" and its consequence; a file that cannot be parsed
    // shows the parser's message. Both leave the list empty; false then.
    bool LoadFromFile();
    // Reads definitions from a text (the file's content); false with `error` set when it cannot be
    // parsed (the list is then empty).
    bool LoadFromText(const QByteArray& text, QString& error);
    // The definition of a key (exact match); none when there is none.
    TAjusteItem* FindConfig(const QString& key) const;
    TAjusteItem* FindItem(const QString& key) const { return FindConfig(key); }

    // The cache is in use (the connection came from an enciphered text).
    bool UseCache() const;
    // The cached value of a key: true when there is one.
    bool ReadValue(const QString& key, QString& value) const;
    // Stores a key's value in its definition's cache (nothing for an undefined key).
    void SaveValue(const QString& key, const QString& value);

    QString GetConfigValue(const QString& key);
    int GetConfigValueInt(const QString& key);
    double GetConfigValueFloat(const QString& key);
    bool GetConfigValueBool(const QString& key);
    // "É possível ajustar isso alterando a configuração código <code> em "ajustes globais"."
    // for a key with a code; empty otherwise.
    QString GetConfigIdent(const QString& key);
    // ",0." followed by "cfgCasasHoras" characters "#" (3 when blank).
    QString GetTimeFormatPonto();
    // The automatic delivery fee for a district ("cfgPDVFreteAutomatico", overridden per district
    // by the lines "DISTRICT=fee" of "cfgPDVFreteAutomaticoBairro", the last matching one wins).
    platform::Currency GetFrete(const QString& bairro);
    // Whether the discount may be given over the subtotal ("cfgLimiteDesconto"); shows the error
    // when the user is blocked for "{VEN-LIMITEDESCONTO}".
    bool DescontoPermitido(platform::Currency subtotal, platform::Currency descontoMinimo,
                           platform::Currency desconto);
    // Profit percent: rule "itemCusto" markup on cost, "itemVenda" margin on price; 0 otherwise.
    double GetLucroCalc(const QString& regra, platform::Currency custo, platform::Currency preco);
    double GetLucro(platform::Currency custo, platform::Currency preco);
    // Sale price from cost and profit percent by "cfgRegraCalculoLucro"; the cost for percent 0
    // or an unknown rule.
    platform::Currency GetPreco(platform::Currency custo, double percentual);
    bool DashBoardLiberado();

    // The start-up refresh: when the structure changed in this start-up, every definition is
    // written to AJUSTE (UPDATE OR INSERT, values bound) keeping the users' values, new rows take
    // their default, and rows not refreshed for two days go. Loads the definitions first when
    // they were not loaded. Nothing is written without a structure change.
    void SetDefaultValues();
    // Loads the definitions once (the start of the settings); true once loaded.
    void Start();
    bool Started() const { return FStarted; }
    // Drops the definitions and their cache (the next Start loads them again).
    void Reset();

private:
    bool FStarted = false;
    // The definitions by key (rebuilt with the list).
    QHash<QString, TAjusteItem*> FIndex;
};

// The program's one settings object (created on first use, lives for the whole run).
TOvAjustes& Ajustes();

// The reads on Ajustes(), for every layer.
QString GetConfigValue(const QString& key);
int GetConfigValueInt(const QString& key);
double GetConfigValueFloat(const QString& key);
bool GetConfigValueBool(const QString& key);
QString GetConfigIdent(const QString& key);

} // namespace ordavo
