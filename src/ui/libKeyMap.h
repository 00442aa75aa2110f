#pragma once
// User-configurable keyboard shortcuts of a screen: one global list of actions with their
// current and default key combinations ("CTRL+F5", "SHIFT+ALT+CTRL+F2"), kept in an INI file of
// the settings folder (section "keymap", one key per action), and the dialog in which the user
// assigns another key to an action ("Configurar Atalhos"). User-interface thread only.
#include "ui/libForms.h"

#include <QString>
#include <Qt>
#include <memory>
#include <vector>

namespace ordavo {

struct TOvKeyMap {
    QString Descricao;
    QString NomeFuncao;
    QString Tecla;
    QString TeclaPadrao;
};

// The global key list (empty before KeyListStart and after KeyListFinish).
std::vector<std::unique_ptr<TOvKeyMap>>& KeyList();

void KeyListStart();
void KeyListFinish();
void KeyListAdd(const QString& defaultKey, const QString& descricao, const QString& nomeFuncao);
void KeyListLoadFromFile(const QString& fileName);
void KeyListSaveToFile(const QString& fileName);
void KeyListRestoreDefaults(const QString& fileName);
TOvKeyMap* KeyListFindDescricao(const QString& descricao);
TOvKeyMap* KeyListFindNomeFuncao(const QString& nomeFuncao);
TOvKeyMap* KeyListFindTeclaAtual(const QString& tecla);
// The key combination text of a key event (virtual-key code and shift state).
QString KeyListToString(int key, Qt::KeyboardModifiers shift);

class TFormKeyMap : public TFormPadrao {
public:
    QString AutorizedKeys; // one key name a line, upper case
    QString FileName;

    void AddAllAutorizedKeys();
    void RemoveAutorizedKey(const QString& keyName);
    void Execute();

    void CreateControls() override;
    bool ValidForm() override { return true; }
    void Confirmed() override;
    void Canceled() override;

    void ValueCapture();
    void ValueChanged();
};

} // namespace ordavo
