// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/HistoryFile.h"

#include "engine/BracketExpression.h"
#include "engine/CompactExpression.h"
#include "engine/ComplexExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/RegularFile.h"
#include "settings/Report.h"
#include "settings/UserFiles.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const QString kFormat = QStringLiteral("abac-history");
constexpr int kVersion = 1;
// Far above what 100 entries of the largest trees take; a bigger file is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// The file nests one map per level of a tree, and CBOR readers stop at about a thousand
// levels: a deeper line (a long pasted sum) stays in the history but is not kept.
constexpr int kMaxKeptHeight = 1000;

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kEntriesKey = QStringLiteral("entries");
const QString kNumberKey = QStringLiteral("number");
const QString kResultKey = QStringLiteral("result");
const QString kOperatorKey = QStringLiteral("operator");
const QString kLeftKey = QStringLiteral("left");
const QString kRightKey = QStringLiteral("right");
const QString kBracketKey = QStringLiteral("bracket");
const QString kFunctionKey = QStringLiteral("function");
const QString kArgumentKey = QStringLiteral("argument");
const QString kClosedKey = QStringLiteral("closed");

QCborMap encodeNode(const Expression& node);

// Whether the tree is at most `limit` levels high; without recursion, since it may not be.
bool heightWithin(const Expression& root, int limit)
{
    std::vector<std::pair<const Expression*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        if (level > limit)
            return false;
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back({node->child(i), level + 1});
    }
    return true;
}

void encodeBracket(QCborMap& map, const BracketExpression& bracket, const QString& contentKey)
{
    map.insert(contentKey, encodeNode(*bracket.subExpression()));
    map.insert(kClosedKey, bracket.isClosed());
}

QCborMap encodeNode(const Expression& node)
{
    QCborMap map;
    if (node.isResult())
        map.insert(kResultKey, true);
    if (auto* number = dynamic_cast<const NumberExpression*>(&node)) {
        map.insert(kNumberKey, number->doubleValue());
    } else if (auto* op = dynamic_cast<const ComplexExpression*>(&node)) {
        map.insert(kOperatorKey, op->oper());
        map.insert(kLeftKey, encodeNode(*op->lefthand()));
        if (op->righthand())
            map.insert(kRightKey, encodeNode(*op->righthand()));
    } else if (auto* function = dynamic_cast<const ScientificFunction*>(&node)) {
        map.insert(kFunctionKey, function->name());
        encodeBracket(map, *function, kArgumentKey);
    } else if (auto* bracket = dynamic_cast<const BracketExpression*>(&node)) {
        encodeBracket(map, *bracket, kBracketKey);
    }
    return map;
}

// Rebuilds a node as copy() would have made it: numbers locked, in the context's
// display format. None for anything that is not a node this program writes.
ExprPtr decodeNode(const QCborValue& value, int depth, const EngineContext& context)
{
    if (!value.isMap() || depth > kMaxKeptHeight)
        return nullptr;
    const QCborMap map = value.toMap();
    const QCborValue result = map.value(kResultKey);
    if (!result.isUndefined() && !result.isBool())
        return nullptr;

    ExprPtr node;
    if (const QCborValue number = map.value(kNumberKey); !number.isUndefined()) {
        if (!number.isDouble() && !number.isInteger())
            return nullptr;
        double value = number.toDouble();
        // CBOR keeps no sign of a NaN; one NaN, so that a file reads the same each time.
        if (std::isnan(value))
            value = std::numeric_limits<double>::quiet_NaN();
        node = NumberExpression::withValue(value, context);
    } else if (const QCborValue op = map.value(kOperatorKey); !op.isUndefined()) {
        const QString text = op.toString();
        if (text.size() != 1 || !ComplexExpression::isOperatorCharacter(text.front().unicode()))
            return nullptr;
        auto complex =
            ComplexExpression::create(ComplexExpression::Operator(text.front().unicode()));
        ExprPtr left = decodeNode(map.value(kLeftKey), depth + 1, context);
        if (!left)
            return nullptr;
        complex->setLefthand(std::move(left));
        if (const QCborValue right = map.value(kRightKey); !right.isUndefined()) {
            ExprPtr decoded = decodeNode(right, depth + 1, context);
            if (!decoded)
                return nullptr;
            complex->setRighthand(std::move(decoded));
        }
        node = complex;
    } else {
        std::shared_ptr<BracketExpression> bracket;
        QString contentKey = kBracketKey;
        if (const QCborValue name = map.value(kFunctionKey); !name.isUndefined()) {
            const ScientificFunction::Function function =
                ScientificFunction::functionNamed(name.toString());
            if (!name.isString() || !function)
                return nullptr;
            bracket = ScientificFunction::createScientificFunction(name.toString(), function);
            contentKey = kArgumentKey;
        } else {
            bracket = std::make_shared<BracketExpression>();
        }
        const QCborValue closed = map.value(kClosedKey);
        ExprPtr content = decodeNode(map.value(contentKey), depth + 1, context);
        if (!closed.isBool() || !content)
            return nullptr;
        bracket->setExpression(std::move(content));
        bracket->setClosed(closed.toBool());
        node = bracket;
    }
    if (node->depth() > Expression::kMaxDepth || node->nesting() > Expression::kMaxNesting)
        return nullptr;
    node->setIsResult(result.toBool());
    return node;
}

} // namespace

QString HistoryFile::defaultFilePath()
{
    return userfiles::historyFilePath();
}

HistoryFile::HistoryFile(QString filePath) : m_filePath(std::move(filePath)) {}

QByteArray HistoryFile::encode(const History& history)
{
    QCborArray entries;
    for (int i = 0; i < history.count(); ++i) {
        // A line the history keeps compactly is kept here by its result alone, as a
        // deep one: its tree would take tens of megabytes of the file.
        const Expression& entry = *history.itemAt(i);
        if (!dynamic_cast<const CompactExpression*>(&entry) && heightWithin(entry, kMaxKeptHeight))
            entries.append(encodeNode(entry));
    }
    QCborMap root;
    root.insert(kFormatKey, kFormat);
    root.insert(kVersionKey, kVersion);
    root.insert(kEntriesKey, entries);
    return QCborValue(root).toCbor();
}

std::optional<std::deque<ExprPtr>> HistoryFile::decode(const QByteArray& data,
                                                       const EngineContext& context)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError || !root.isMap())
        return std::nullopt;
    const QCborMap map = root.toMap();
    // A version that is not an integer is not ours (and a huge double does not convert).
    const QCborValue version = map.value(kVersionKey);
    if (map.value(kFormatKey).toString() != kFormat || !version.isInteger() ||
        version.toInteger() != kVersion || !map.value(kEntriesKey).isArray())
        return std::nullopt;
    std::deque<ExprPtr> items;
    for (const QCborValue& entry : map.value(kEntriesKey).toArray()) {
        ExprPtr node = decodeNode(entry, 1, context);
        if (!node)
            return std::nullopt;
        items.push_back(std::move(node));
    }
    return items;
}

HistoryFile::Loaded HistoryFile::load(History& history, const EngineContext& context)
{
    if (m_filePath.isEmpty())
        return Loaded::NoFile;
    // A link in its place is not followed out of the folder: it is no history either.
    const RegularFileRead read =
        readRegularFile(m_filePath, kMaxFileSize, userfiles::LinkAtPath::Replace);
    if (read.kind == RegularFileRead::Kind::Missing)
        return Loaded::NoFile;
    // A pipe or a folder in its place is no history either, and is moved aside whole.
    QString problem = read.problem;
    if (read.kind == RegularFileRead::Kind::Read) {
        if (std::optional<std::deque<ExprPtr>> items = decode(read.data, context)) {
            history.restore(std::move(*items));
            return Loaded::Restored;
        }
        //: Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside
        //% "it is damaged or not a history"
        problem = qtTrId("HistoryDamaged");
    }

    QString whyNotMoved;
    const QString aside = userfiles::moveAside(m_filePath, &whyNotMoved);
    if (aside.isEmpty()) {
        // Saving would write over the only copy of what the user had.
        m_cannotReplace = true;
        //: On standard error, after "abac: ". %1 is the file, %2 why it could not be read,
        //: %3 why it could not be moved aside.
        //% "the kept history %1 could not be read (%2), nor moved aside (%3); the history "
        //% "starts empty and is not kept in this run."
        warn(qtTrId("HistoryNotRead")
                 .arg(QDir::toNativeSeparators(m_filePath), problem, whyNotMoved));
    } else {
        //: On standard error, after "abac: ". %1 is the file, %2 why it could not be read,
        //: %3 the name it has now.
        //% "the kept history %1 could not be read (%2); it was moved to %3 and the history "
        //% "starts empty."
        warn(qtTrId("HistoryMovedAside")
                 .arg(QDir::toNativeSeparators(m_filePath), problem,
                      QDir::toNativeSeparators(aside)));
    }
    return Loaded::MovedAside;
}

bool HistoryFile::save(const History& history, QString* error) const
{
    if (m_filePath.isEmpty()) {
        //: Why the history could not be kept, in HistoryNotKept
        //% "there is no home folder to keep it in"
        *error = qtTrId("NoHomeForHistory");
        return false;
    }
    if (m_cannotReplace) {
        //: Why the history could not be kept, in HistoryNotKept
        //% "the file there could not be read nor moved aside, and is left as it is"
        *error = qtTrId("HistoryFileLeftAlone");
        return false;
    }
    return userfiles::writeWhole(m_filePath, encode(history), userfiles::LinkAtPath::Replace,
                                 error);
}

bool HistoryFile::remove() const
{
    if (m_filePath.isEmpty() || m_cannotReplace)
        return true;
    userfiles::removeStaleCopies(m_filePath);
    return ::unlink(QFile::encodeName(m_filePath).constData()) == 0 || errno == ENOENT;
}

int HistoryFile::removeStaleCopies() const
{
    return m_filePath.isEmpty() ? 0 : userfiles::removeStaleCopies(m_filePath);
}
