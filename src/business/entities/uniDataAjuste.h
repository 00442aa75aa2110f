#pragma once
// The settings case: the table AJUSTE edited in the generic list and edit screens (screen
// definition "ajuste.xml"), with its own event handler that reshapes the one value field
// AJU_VALOR for the setting being edited, restores defaults, applies saved settings at once and
// hands two groups of settings to special editors (the display-mode editor and the receipt-details
// frame). Its reads are those of core/libAjustes, which every layer calls.
//
// CaseAjuste() is the global settings case. User-interface thread only.
#include "case/libCaseForm.h"
#include "core/libAjustes.h"

#include <QString>
#include <functional>

class QWidget;

namespace ordavo {

// What the settings screen asks of services outside it; each hook has a default until its owner
// sets it.
struct TAjusteCaseServices {
    // Creates the internal tip product / mobile top-up product; default: the product case creates
    // it on the main database manager.
    std::function<void()> CriaProdutoGorjeta;
    std::function<void()> CriaProdutoRecarga;
    // The display-mode editor over a text (the compact-mode list and the left-out forms list are
    // in DisplayModeCompact and DisplayModeIgnoreForms); true when confirmed with the edited text.
    // Default: cancelled.
    std::function<bool(QString& text)> EditorModoExibicao;
    // The receipt-details frame: created inside a value field's control (returns it, none when
    // there is none), and rebound to the settings dataset's AJU_VALOR; both then build the menu of
    // the setting's key. Default: no frame.
    std::function<QWidget*(QWidget* parent, const QString& key)> CriaFrameRecibo;
    std::function<void(QWidget* frame, TCaseForm& aCase, const QString& key)> VinculaFrameRecibo;
};
// Replaces the hooks; an empty hook keeps its default.
void SetAjusteCaseServices(const TAjusteCaseServices& services);
// Every hook back to its default.
void ResetAjusteCaseServices();

class TCaseAjuste : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseAjuste(TCaseManager* manager = nullptr);
    ~TCaseAjuste() override;

    // Takes the manager, installs the settings handler, starts the case (definition "ajuste.xml")
    // and loads the definitions ("ajustes.xml").
    void Start() override;

    // ---- the reads (core/libAjustes)
    QString GetConfigValue(const QString& key) { return Ajustes().GetConfigValue(key); }
    int GetConfigValueInt(const QString& key) { return Ajustes().GetConfigValueInt(key); }
    double GetConfigValueFloat(const QString& key) { return Ajustes().GetConfigValueFloat(key); }
    bool GetConfigValueBool(const QString& key) { return Ajustes().GetConfigValueBool(key); }
    QString GetConfigIdent(const QString& key) { return Ajustes().GetConfigIdent(key); }
    QString GetTimeFormatPonto() { return Ajustes().GetTimeFormatPonto(); }
    platform::Currency GetFrete(const QString& bairro) { return Ajustes().GetFrete(bairro); }
    bool DescontoPermitido(platform::Currency subtotal, platform::Currency minimo, platform::Currency desconto)
    {
        return Ajustes().DescontoPermitido(subtotal, minimo, desconto);
    }
    double GetLucro(platform::Currency custo, platform::Currency preco) { return Ajustes().GetLucro(custo, preco); }
    double GetLucroCalc(const QString& regra, platform::Currency custo, platform::Currency preco)
    {
        return Ajustes().GetLucroCalc(regra, custo, preco);
    }
    platform::Currency GetPreco(platform::Currency custo, double percentual)
    {
        return Ajustes().GetPreco(custo, percentual);
    }
    bool DashBoardLiberado() { return Ajustes().DashBoardLiberado(); }
    TAjusteItem* FindConfig(const QString& key) { return Ajustes().FindConfig(key); }

    // ---- start-up
    // Starts the case when needed, then refreshes the table from the definitions.
    void SetDefaultValues();
    // Applies every setting with a program-wide effect (the list opened unfiltered).
    void ApplyAllAjustes();
    // Applies the current row of the settings list (only while it is open).
    void ApplyAjuste(bool saved);
    // Applies one setting's value.
    void ApplyAjuste(const QString& key, const QString& value, bool saved);

    // ---- the settings screen
    // Reshapes AJU_VALOR for the current row's setting.
    void AdjustControl();
    // The action "APADRAO": the current row's default becomes its value.
    void RestoreDefault();
    // Puts the receipt-details frame into AJU_VALOR's control (creating) or binds it (rebind).
    void AdjustFrameRecibo(bool rebind);
    // The compact-mode list (287 tokens "{TABLE-FIELD}") and the left-out forms list (20 tokens
    // "{FORM}").
    static QString GetCaseModoCompacto();
    static QString GetCaseModoIgnoreForms();

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void EditModoExibicao();
    // Writes `value` into AJU_VALOR of the current row and saves it; false (value as it was, error
    // shown) when it could not be saved.
    bool SaveValor(const QString& value);

    TCaseManager* FManager;
};

// The global settings case (created on first use, lives for the whole run).
TCaseAjuste& CaseAjuste();

// Installs the screens' services of the settings and segments (error messages through the dialog
// library, the segment choice dialog); called by the start-up before the database is opened.
void InstallAjusteDialogs();

} // namespace ordavo
