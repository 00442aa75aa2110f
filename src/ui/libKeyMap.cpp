#include "ui/libKeyMap.h"

#include "core/libinifile.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <QCheckBox>
#include <QComboBox>

namespace ordavo {

namespace {

const QString kSection = QStringLiteral("keymap");
const QString CRLF = QStringLiteral("\r\n");

std::vector<std::unique_ptr<TOvKeyMap>> g_keyList;

QString KeyName(int key, bool shift)
{
    if (key >= 112 && key <= 123) return QStringLiteral("F") + QString::number(key - 111);
    if (key >= 96 && key <= 105) return QString::number(key - 96);
    switch (key) {
    case 106: return QStringLiteral("*");
    case 107: return QStringLiteral("+");
    case 109:
    case 189: return QStringLiteral("-");
    case 110:
    case 188: return QStringLiteral(",");
    case 111:
    case 193: return QStringLiteral("/");
    case 187: return QStringLiteral("=");
    case 220: return QStringLiteral("]");
    case 221: return QStringLiteral("[");
    case 226: return QStringLiteral("\\");
    case 56:
        if (shift) return QStringLiteral("*");
        break;
    default: break;
    }
    return QString(QChar(char16_t(key)));
}

QStringList Lines(const QString& text)
{
    QString t = text;
    t.replace(CRLF, QStringLiteral("\n"));
    return t.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

std::vector<std::unique_ptr<TOvKeyMap>>& KeyList()
{
    return g_keyList;
}

void KeyListStart()
{
    platform::traced([&] { g_keyList.clear(); });
}

void KeyListFinish()
{
    platform::traced([&] { g_keyList.clear(); });
}

void KeyListAdd(const QString& defaultKey, const QString& descricao, const QString& nomeFuncao)
{
    platform::traced([&] {
        auto entry = std::make_unique<TOvKeyMap>();
        entry->Descricao = descricao;
        entry->NomeFuncao = nomeFuncao;
        entry->Tecla = defaultKey;
        entry->TeclaPadrao = defaultKey;
        g_keyList.push_back(std::move(entry));
    });
}

void KeyListLoadFromFile(const QString& fileName)
{
    platform::traced([&] {
        for (auto& e : g_keyList) e->Tecla = IniLoadString(fileName, kSection, e->NomeFuncao, e->TeclaPadrao);
    });
}

void KeyListSaveToFile(const QString& fileName)
{
    platform::traced([&] {
        for (auto& e : g_keyList) IniSaveString(fileName, kSection, e->NomeFuncao, e->Tecla);
    });
}

void KeyListRestoreDefaults(const QString& fileName)
{
    platform::traced([&] {
        if (!DialogQuestion(QStringLiteral("Deseja restaurar a configuração padrão de atalhos?"))) return;
        for (auto& e : g_keyList) e->Tecla = e->TeclaPadrao;
        KeyListSaveToFile(fileName);
    });
}

TOvKeyMap* KeyListFindDescricao(const QString& descricao)
{
    return platform::traced(static_cast<TOvKeyMap*>(nullptr), [&]() -> TOvKeyMap* {
        for (auto& e : g_keyList)
            if (e->Descricao.compare(descricao, Qt::CaseInsensitive) == 0) return e.get();
        return nullptr;
    });
}

TOvKeyMap* KeyListFindNomeFuncao(const QString& nomeFuncao)
{
    return platform::traced(static_cast<TOvKeyMap*>(nullptr), [&]() -> TOvKeyMap* {
        for (auto& e : g_keyList)
            if (e->NomeFuncao.compare(nomeFuncao, Qt::CaseInsensitive) == 0) return e.get();
        return nullptr;
    });
}

TOvKeyMap* KeyListFindTeclaAtual(const QString& tecla)
{
    return platform::traced(static_cast<TOvKeyMap*>(nullptr), [&]() -> TOvKeyMap* {
        for (auto& e : g_keyList)
            if (e->Tecla == tecla) return e.get();
        return nullptr;
    });
}

QString KeyListToString(int key, Qt::KeyboardModifiers shift)
{
    return platform::traced(QString(), [&] {
        const bool shiftHeld = shift.testFlag(Qt::ShiftModifier);
        QString text = KeyName(key, shiftHeld);
        if (shift.testFlag(Qt::ControlModifier)) text = QStringLiteral("CTRL+") + text;
        if (shift.testFlag(Qt::AltModifier)) text = QStringLiteral("ALT+") + text;
        if (shiftHeld && !(key == 56)) text = QStringLiteral("SHIFT+") + text;
        return text;
    });
}

// ---------------------------------------------------------------------------------------------
// TFormKeyMap

void TFormKeyMap::AddAllAutorizedKeys()
{
    platform::traced([&] {
        QStringList keys{QStringLiteral("*"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("/")};
        for (char16_t c = u'A'; c <= u'Z'; ++c) keys << QString(QChar(c));
        keys << QStringLiteral("[") << QStringLiteral("\\") << QStringLiteral("]");
        for (int i = 1; i <= 12; ++i) keys << QStringLiteral("F") + QString::number(i);
        AutorizedKeys = keys.join(CRLF) + CRLF;
    });
}

void TFormKeyMap::RemoveAutorizedKey(const QString& keyName)
{
    platform::traced([&] {
        QStringList keys = Lines(AutorizedKeys);
        keys.removeAll(keyName.toUpper());
        AutorizedKeys = keys.isEmpty() ? QString() : keys.join(CRLF) + CRLF;
    });
}

void TFormKeyMap::Execute()
{
    platform::traced([&] { ExecuteForm(QStringLiteral("Configurar Atalhos"), 500, false, false); });
}

void TFormKeyMap::CreateControls()
{
    platform::traced([&] {
        auto* funcao = qobject_cast<QComboBox*>(
            FormAddControl(QStringLiteral("cbfuncao"), QStringLiteral("Função:"), QStringLiteral("TComboBox"), QString(), 0));
        QStringList descriptions;
        for (auto& e : g_keyList) descriptions << e->Descricao;
        descriptions.sort(Qt::CaseInsensitive);
        if (funcao) {
            funcao->addItems(descriptions);
            funcao->setCurrentIndex(-1);
            QObject::connect(funcao, &QComboBox::currentIndexChanged, funcao, [this] { ValueCapture(); });
        }
        const auto check = [&](const QString& name, const QString& caption, int position) {
            auto* c = qobject_cast<QCheckBox*>(FormAddControl(name, caption, QStringLiteral("TCheckBox"), QString(), position));
            if (c) c->parentWidget()->resize(c->parentWidget()->width(), 40);
            return c;
        };
        check(QStringLiteral("ckctrl"), QStringLiteral("CTRL"), 3);
        QCheckBox* alt = check(QStringLiteral("ckalt"), QStringLiteral("ALT"), 4);
        QCheckBox* shift = check(QStringLiteral("ckshift"), QStringLiteral("SHIFT"), 5);
        if (alt) QObject::connect(alt, &QCheckBox::clicked, alt, [this] { ValueChanged(); });
        if (shift) QObject::connect(shift, &QCheckBox::clicked, shift, [this] { ValueChanged(); });
        auto* tecla = qobject_cast<QComboBox*>(
            FormAddControl(QStringLiteral("cbtecla"), QStringLiteral("Tecla:"), QStringLiteral("TComboBox"), QString(), 0));
        if (tecla) {
            tecla->addItems(Lines(AutorizedKeys));
            tecla->setCurrentIndex(-1);
            QObject::connect(tecla, &QComboBox::currentIndexChanged, tecla, [this] { ValueChanged(); });
        }
    });
}

void TFormKeyMap::ValueCapture()
{
    platform::traced([&] {
        TOvKeyMap* entry = KeyListFindDescricao(GetValueStr(QStringLiteral("cbfuncao")));
        if (!entry) return;
        QString combination = entry->Tecla.toUpper().trimmed();
        const auto tick = [&](const QString& name, const QString& prefix) {
            if (auto* c = qobject_cast<QCheckBox*>(GetControl(name))) c->setChecked(combination.contains(prefix));
        };
        tick(QStringLiteral("ckctrl"), QStringLiteral("CTRL+"));
        tick(QStringLiteral("ckalt"), QStringLiteral("ALT+"));
        tick(QStringLiteral("ckshift"), QStringLiteral("SHIFT+"));
        combination.remove(QStringLiteral("CTRL+"));
        combination.remove(QStringLiteral("ALT+"));
        combination.remove(QStringLiteral("SHIFT+"));
        if (auto* tecla = qobject_cast<QComboBox*>(GetControl(QStringLiteral("cbtecla")))) {
            const int i = tecla->findText(combination);
            if (i >= 0) {
                const QSignalBlocker block(tecla);
                tecla->setCurrentIndex(i);
            }
        }
    });
}

void TFormKeyMap::ValueChanged()
{
    platform::traced([&] {
        const QString descricao = GetValueStr(QStringLiteral("cbfuncao"));
        const QString key = GetValueStr(QStringLiteral("cbtecla")).trimmed();
        TOvKeyMap* entry = KeyListFindDescricao(descricao);
        if (!entry || key.isEmpty()) return;
        QString combination = key;
        if (GetValueBool(QStringLiteral("ckctrl"))) combination = QStringLiteral("CTRL+") + combination;
        if (GetValueBool(QStringLiteral("ckalt"))) combination = QStringLiteral("ALT+") + combination;
        if (GetValueBool(QStringLiteral("ckshift"))) combination = QStringLiteral("SHIFT+") + combination;
        for (auto& other : g_keyList) {
            if (other.get() == entry || other->Tecla != combination) continue;
            DialogError(QStringLiteral("A função \"") + other->Descricao +
                        QStringLiteral("\" já está usando esta tecla ou combinação!") + CRLF +
                        QStringLiteral("Utilize outra tecla ou combinação!"));
            return;
        }
        entry->Tecla = combination;
    });
}

void TFormKeyMap::Confirmed()
{
    KeyListSaveToFile(FileName);
}

void TFormKeyMap::Canceled()
{
    KeyListLoadFromFile(FileName);
}

} // namespace ordavo
