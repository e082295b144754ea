/*
 * Holds one fixed portrait of a child for each sun sign and returns the matching one for a sign
 * name. The texts sit in a constexpr array sized by kSignCount, Aries first. ChildProfileText
 * passes that array and the requested name to LookupBySign. Each entry is made of adjacent string
 * literals that the compiler joins into one, so only the commas between entries keep one sign's
 * portrait apart from the next. The views point at string literals with static storage, so they
 * stay valid for the whole run of the program.
 */
#include "readings/child_profiles.h"

#include "signs/sun_sign.h"

namespace kinlume {

namespace {

// A portrait of a child of each sign, in sign order.
constexpr std::array<std::string_view, kSignCount> kChildProfileTexts{
    // Aries
    "The Aries child is a natural lover of adventure and action, the first to climb the "
    "tallest tree in the park and the last to come home when dinner is ready. Full of energy "
    "from the moment they wake up, these children want to be first at everything and can lose "
    "their temper quickly when a game does not go their way, although the storm passes just as "
    "fast as it came. They learn best by doing, so short lessons, lively challenges and plenty "
    "of movement keep them interested far better than long hours at a desk. At home they can "
    "be bossy with brothers and sisters, yet they are also brave protectors of the younger "
    "ones. What they need from the family is patience, clear, simple and fair rules, and many "
    "safe and healthy outlets for all that fire.",

    // Taurus
    "Taurus being ruled by the earth sign means that this child is calm, steady and happiest "
    "when life follows a familiar routine. They like their own toys, their favourite dishes "
    "and a cosy corner of their own, and they dislike being rushed. Learning may seem slow at "
    "first, but once a Taurus child has understood something, it stays with them for good. "
    "They can be wonderfully stubborn, so gentle persuasion works better than orders. The "
    "family should offer warmth, hugs, good food and a stable home, and in return they will "
    "receive a loyal and affectionate child.",

    // Gemini
    "A Gemini child is highly talkative, sort of a little reporter who wants to know what "
    "everyone is doing and why. Curious and quick, they jump from one game to another and from "
    "one question to the next, often before anyone has answered the first. They learn fast, "
    "love words, puzzles and stories, and can pick up new ideas with surprising ease, though "
    "they get bored with repetition. At home they chatter with everybody and make friends with "
    "brothers, sisters and neighbours easily. They need a family that listens, answers their "
    "questions honestly and gives them plenty of variety to explore.",

    // Cancer
    "You are very attached to your home and to the people in it, and you feel safest when your "
    "family is close by. You are gentle, caring and very sensitive, and your feelings are "
    "easily hurt, even when you try not to show it. You love to help, to look after younger "
    "ones and to keep your treasures safe. You learn best when you feel calm, secure and "
    "encouraged. What you need most is love, kind words and a family that always makes time "
    "for you.",

    // Leo
    "Leo children are more careless than the average child, because they are far too busy "
    "shining to worry about small details. Warm, generous and full of self-confidence, they "
    "love an audience and will happily turn the living room into a stage. In play they like to "
    "lead, to organise the games and to be admired for their ideas. At school they do well "
    "when their efforts are praised, and they may lose interest if they feel unnoticed. At "
    "home they are loving and loyal, though they can sulk when another child gets all the "
    "attention. The family should give them honest praise, chances to show their talents and "
    "gentle lessons in sharing the spotlight with other people.",

    // Virgo
    "Virgo children typically take a long time to make up their minds, because they like to "
    "look at every detail before they choose. Quiet, observant and tidy, they notice what "
    "others miss and can spend hours sorting their toys, drawing or building something with "
    "great care. They are often clever and eager to learn, and they enjoy books, lists and any "
    "task that asks for precision. Their worry is that they may not be good enough, so they "
    "can be very hard on themselves when something goes wrong. At home they are helpful and "
    "reliable, and they like to be given small chores that make them feel useful. Brothers and "
    "sisters may find them a little fussy, yet they can always count on their help. What a "
    "Virgo child needs from the family is reassurance, calm routines and the message that "
    "mistakes are part of growing up, so that they learn to relax and enjoy being a child.",

    // Libra
    "Physically speaking, Libra children are usually very cute, with a charming smile that "
    "wins over relatives and strangers alike. They are sociable and polite, and they love "
    "beautiful things such as music, colours, pretty clothes and a nicely arranged room. In "
    "play they prefer company to being alone, and they are often the ones who make sure that "
    "everyone gets a fair turn. Their great difficulty is making choices, since they can see "
    "the good side of every option, so they may take ages to decide between two games or two "
    "desserts. At school they learn well in a friendly, peaceful class and dislike shouting "
    "and harsh words. At home they are natural peacemakers between brothers and sisters and "
    "feel upset by quarrels. They need a calm, harmonious family, patience while they make up "
    "their minds and gentle encouragement to speak up for what they want.",

    // Scorpio
    "Governed by their water sign, the Scorpio child has deep and powerful feelings hidden "
    "behind a calm face. These children are intense, determined and highly observant, and they "
    "often understand much more about the people around them than adults ever realise. They "
    "like mysteries, secrets, detective stories and games in which they can investigate or "
    "discover something hidden. When they set their minds on a goal, they pursue it with "
    "remarkable persistence, and at school they can be excellent students in subjects that "
    "fascinate them. They are fiercely loyal to the people they love, but they do not forget a "
    "hurt easily and may become jealous if they feel left out. At home they need privacy and a "
    "space that is truly their own. The family should earn their trust through honesty, "
    "respect their need to keep some things to themselves and teach them to forgive and let go "
    "of past quarrels.",

    // Sagittarius
    "From a tender age, Sagittarian children are fun loving, cheerful and always ready for new "
    "adventures. They love the outdoors, animals, trips and anything that lets them run free. "
    "Honest to a fault, they say exactly what they think, which can get them into trouble. "
    "They are curious about the wide world and ask big questions, and they learn best when "
    "lessons feel like an exploration. Rules and restrictions make them restless. At home they "
    "are friendly and full of jokes, and brothers and sisters enjoy their company. The family "
    "should give them freedom, fresh air and new experiences, along with some help with "
    "patience and tact.",

    // Capricorn
    "A Capricorn child is told to be born old, because even as a toddler they seem serious, "
    "sensible and mature beyond their years. They are careful in everything they do and like "
    "to know what is expected of them. In play they enjoy building, collecting and games with "
    "clear goals, and they are proud of each achievement. They rarely ask for much help. At "
    "school they are hardworking and responsible, often setting high standards for themselves. "
    "They can be shy and reserved at first, but they are very loyal to the family and take "
    "their duties at home seriously. What they need is encouragement, recognition for their "
    "efforts and plenty of chances to laugh, relax and simply enjoy being young.",

    // Aquarius
    "An Aquarian child is very articulate and knows how to express unusual ideas with "
    "surprising clarity. Independent and inventive, they like to do things their own way and "
    "often question rules that make no sense to them. They are friendly with everyone and "
    "enjoy science, gadgets and original games. At home they can seem a little detached, yet "
    "they care deeply about fairness and justice. They need a family that respects their "
    "individuality and gives them room to think for themselves.",

    // Pisces
    "Pisces children are daydreamers. They are very sensitive and imaginative, and they can "
    "spend hours lost in stories, music, drawing or make-believe worlds. Kind and "
    "compassionate, they feel the moods of others and are quick to comfort anyone who is sad. "
    "They learn best through art and creative activities, and they may struggle with strict "
    "routines or harsh criticism. At home they are gentle and affectionate with everyone. The "
    "family should protect their soft heart, encourage their talents and help them keep at "
    "least one foot on the ground.",
};

}  // namespace

// Reads only the constant array and keeps no state, so the same name always gives the same view;
// that view refers to static text and can be kept after the call.
std::optional<std::string_view> ChildProfileText(std::string_view sign) {
    // The array holds no sign names, so a text belongs to a sign only by its place in the list.
    // Moving or dropping an entry, or leaving out a comma so that two portraits merge into one,
    // moves every later sign onto a neighbour's text.
    return LookupBySign(kChildProfileTexts, sign);
}

}  // namespace kinlume
