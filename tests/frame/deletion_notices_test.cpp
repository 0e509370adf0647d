#include "frame/deletion_notices.h"

#include "english_texts.h"

#include <gtest/gtest.h>

#include <functional>

using controllers::AppNotification;

namespace {

struct NotDeletedCase {
    std::function<AppNotification(QString const&)> notification;
    char const* name;
    char const* message;
};

// A delete that found nothing is an error notification that names the document as the pages show
// names: set apart, without the direction controls that would reorder it, and an untitled one by
// the name the pages give it.
TEST(DeletionNotices, NameTheDocumentThatWasNotDeleted)
{
    kivo::test::EnglishTexts const english;
    for (auto const& [notification, name, message] :
         {NotDeletedCase{frame::protocol_not_deleted_notification, "ELISA 4PL",
                         "The protocol '\u2068ELISA 4PL\u2069' was not deleted."},
          NotDeletedCase{frame::protocol_not_deleted_notification, "", "The protocol '\u2068Untitled Protocol\u2069' was not deleted."},
          NotDeletedCase{frame::result_not_deleted_notification, "Run \u202E#2", "The result '\u2068Run #2\u2069' was not deleted."},
          NotDeletedCase{frame::result_not_deleted_notification, "", "The result '\u2068Untitled Result\u2069' was not deleted."}}) {
        auto const shown = notification(QString::fromUtf8(name));
        EXPECT_EQ(shown.message.toStdString(), message);
        EXPECT_EQ(shown.extended_message.toStdString(),
                  "Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.");
        EXPECT_EQ(shown.type, AppNotification::Type::Error);
        EXPECT_TRUE(shown.id.isEmpty()) << "each delete that found nothing is told";
    }
}

} // namespace
