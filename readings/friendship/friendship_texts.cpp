#include "readings/friendship/friendship_texts.h"

namespace kinlume::friendship {

// One paragraph per sign describing its people as friends, shown for both the user and the
// friend in a friendship reading.
const std::array<std::string_view, 12> kProfileTexts{
    // Aries
    "Friendship with an Arian can be a sweet-n-sour experience, but it is rarely a dull one. "
    "Arians are bold, warm and direct, and they throw themselves into a friendship with the "
    "same energy they bring to everything else. They will be the first to suggest an "
    "adventure, the first to defend you against gossip, and the first to tell you plainly what "
    "they think. Their honesty can sting, and their temper flares up fast, yet it cools just "
    "as quickly and they seldom hold a grudge. What they ask in return is loyalty and some "
    "patience with their impulsive ways. Let them lead now and then, and they will stand by "
    "you through thick and thin.",
    // Taurus
    "One cannot ask for a better friend than a Taurean, for these people are steady, patient "
    "and deeply loyal. They take their time to trust someone, but once they have let you into "
    "their circle they will keep you there for years. A Taurean friend is the one who shows up "
    "with a good meal when you are unwell, remembers your birthday and offers practical help "
    "rather than hollow words. They love comfort, good food and quiet evenings, and they enjoy "
    "sharing these simple pleasures with the people they care about. However, they can be "
    "stubborn and slow to change their minds, and they dislike being rushed. Respect their "
    "pace, and their friendship will be as solid as a rock.",
    // Gemini
    "If you ever meet a person who can talk about almost anything, switch topics in the blink "
    "of an eye and still keep you laughing, chances are you have found a Gemini. Geminis are "
    "lively, curious and witty companions who make friends easily and love to be surrounded by "
    "people. They are always full of ideas, news and plans, and an afternoon with them rarely "
    "goes the way you expected, which is part of the fun. They are generous with their time "
    "when they are interested, and they will gladly introduce you to new places, books and "
    "people. However, their attention can wander, and they may forget a promise or drift away "
    "for a while when something new catches their eye. They need friends who can keep up with "
    "their quick minds and who do not take their changing moods too personally. Give them "
    "variety and good conversation, and a Gemini will bring fresh air and plenty of laughter "
    "into your life.",
    // Cancer
    "The best part to have a Cancerian as a friend is the warmth they bring to everyone they "
    "hold dear. Cancerians are caring, protective and intuitive, and they often sense that "
    "something is wrong before you have said a word. Their home is usually open to friends, "
    "and they love to look after people with a good meal, a listening ear and kind words. They "
    "remember the small details of your life and treasure shared memories, old photographs and "
    "long-standing traditions. Once they have taken you in, they are loyal for life and will "
    "defend you fiercely. They never forget a kindness and will repay it twice over. On the "
    "other hand, they are sensitive and easily hurt, and a careless remark may send them into "
    "their shell for days. They can also be moody and may cling a little too tightly when they "
    "feel insecure. Be gentle with their feelings, show them that you value them, and they "
    "will give you a friendship that feels like family.",
    // Leo
    "These people are in an elated mood when they are surrounded by friends, and they love "
    "nothing more than being at the centre of any lively gathering. Leos are warm, generous "
    "and big-hearted, and they treat their friends like royalty. They will plan the party, "
    "pick up the tab and cheer the loudest when you succeed. Their confidence is infectious, "
    "and being around them can make you feel braver and more cheerful than you are. They are "
    "also fiercely loyal and will stand up for you in public without a second thought. In "
    "return, they expect appreciation, and they do need a good amount of praise and attention. "
    "A Leo who feels ignored or taken for granted can turn proud and sulky, and their pride "
    "makes it hard for them to admit when they are wrong. Let them shine, thank them for their "
    "kindness, and tell them honestly but gently when they overstep. Then a Leo will be a warm "
    "and faithful friend for life.",
    // Virgo
    "The Virgo male / female is one of the most dependable friends you can hope to have. "
    "Virgos are modest, thoughtful and observant, and they show their affection through deeds "
    "rather than grand words. They are the friends who help you sort out your papers, remind "
    "you of an appointment, or quietly fix what is broken while others are still talking about "
    "it. They are good listeners and clear thinkers, and when you bring them a problem they "
    "will help you break it into small steps and find a sensible way forward. Their sense of "
    "humour is dry and clever, and they enjoy conversations about books, health, work and the "
    "small details of daily life. Virgos are choosy about the company they keep, so it may "
    "take a while before they let you in, but once they do they are loyal and sincere. Their "
    "weak point is their critical streak: they notice every flaw, their own included, and they "
    "may offer advice that sounds like criticism although it is meant kindly. They can also "
    "worry too much and struggle to relax. Take their remarks in the helpful spirit in which "
    "they are meant, urge them to rest, and show them that they are appreciated just as they "
    "are.",
    // Libra
    "Libra is a great friend to make, and most people find it easy to like them. Librans are "
    "charming, courteous and sociable, and they have a gift for making everyone feel welcome "
    "and at ease. They love art, music, good food and pleasant company, and they are always "
    "ready for an outing, a concert or a talk over coffee. As natural peacemakers, they are "
    "skilled at settling quarrels and seeing both sides of a story, which makes them wise "
    "counsellors in a crisis. They value fairness and will treat you as an equal. Their "
    "weakness is indecision: they may take ages to choose a restaurant, and they sometimes "
    "avoid saying what they really think to keep the peace. They also dislike harsh words and "
    "conflict. Be patient with them, speak kindly, and encourage them to be honest, and you "
    "will have a graceful and loyal friend.",
    // Scorpio
    "Your relationship with a Scorpio will always turn out to be deep and intense, for these "
    "people do nothing by halves. Scorpios are reserved with strangers and choose their "
    "friends with great care, but once they trust you they are among the most loyal and "
    "devoted friends you can find. They will keep your secrets, stand by you in a crisis and "
    "see through anyone who tries to harm you. Their insight is sharp, and they often "
    "understand your feelings better than you do yourself. They value honesty and expect it in "
    "return, and a betrayal, even a small one, is something they rarely forget. They can also "
    "be possessive, secretive and jealous now and then. Never play games with a Scorpio, "
    "respect their need for privacy, and be true to your word, and they will be a powerful "
    "ally and a friend for life.",
    // Sagittarius
    "For the Sagittarian, friendship is a stimulating experience. These people are cheerful, "
    "open-minded and adventurous, and they love friends who share their thirst for new places, "
    "ideas and experiences. A Sagittarian is the friend who suggests a last-minute trip, drags "
    "you to a philosophy lecture or starts a lively debate over dinner. They are honest to a "
    "fault and will tell you the truth even when it is not what you want to hear, though they "
    "never mean to hurt. Their optimism is catching, and they can lift your spirits when life "
    "feels heavy. They are generous and rarely judge others. On the downside, they value their "
    "freedom above almost everything and may vanish for a while when they feel tied down. They "
    "can also be careless with promises and a little tactless. Do not try to fence them in, "
    "laugh with them, and take their bluntness lightly, and they will be a bright and loyal "
    "companion.",
    // Capricorn
    "In the realm of friendship, a Capricorn needs time to open up, but the wait is well worth "
    "it. Capricorns are serious, responsible and reliable, and they prefer a few close friends "
    "to a large crowd. They may seem reserved or cold at first, yet behind that calm face lies "
    "a dry sense of humour and a deep sense of duty to those they love. A Capricorn friend "
    "will give you sound and practical advice, help you plan your future and be there when it "
    "truly counts. They respect hard work and will push you to reach your goals. On the other "
    "hand, they can be too cautious, too busy with work and slow to show their feelings. Be "
    "patient, respect their time, and remind them to enjoy life, and they will be a friend you "
    "can rely on for decades.",
    // Aquarius
    "An Aquarian can make friends with almost everyone, for they are open, friendly and "
    "genuinely interested in people from all walks of life. Aquarians value friendship highly, "
    "even more than romance, and they often have a wide and colourful circle of friends. They "
    "are original thinkers who love to discuss new ideas, causes and inventions, and they will "
    "encourage you to be yourself, however unusual you are. They are tolerant and ready to "
    "help anyone in need. Yet they can also be detached and may seem cool when emotions run "
    "high, preferring reason to feelings. They guard their independence and dislike being told "
    "what to do. Give them space, respect their views, and share their interest in the world, "
    "and they will be a loyal and inspiring friend.",
    // Pisces
    "As a friend, Pisceans are very caring. They are gentle, sympathetic and imaginative, and "
    "they have a rare ability to feel what others are going through. When you are sad, a "
    "Piscean will listen for hours, offer a shoulder to cry on and never judge you. They are "
    "generous and selfless, often putting their friends' needs before their own. They love "
    "music, art and dreams, and time with them can feel soothing and magical. However, their "
    "kindness can be exploited, and they may get lost in their moods or avoid painful truths. "
    "They can also be vague about plans. Be honest but tender with them, protect them from "
    "those who use them, and they will be a devoted friend.",
};

// One sentence per pair of signs; the reading looks up the sentence number for the user's sign
// and the friend's sign and shows kPairSentences[number - 1].
const std::array<std::string_view, 77> kPairSentences{
    // 1: Aries-Aries
    "This is an electric friendship. You can have a good time if both of you are understanding "
    "else this can turn into a selfish match",
    // 2: Aries-Taurus
    "This is a balanced friendship in which one will be cautious while the other will be "
    "assertive",
    // 3: Aries-Gemini
    "This is a lively and playful friendship where both of you love action and new ideas, and "
    "boredom will rarely find a way in.",
    // 4: Aries-Cancer
    "The Arian's boldness and the Cancerian's sensitivity can clash, so both of you need "
    "patience and gentle words to keep this friendship going.",
    // 5: Aries-Leo
    "Two fiery spirits make a warm and exciting friendship, full of fun and adventure, as long "
    "as both of you share the spotlight.",
    // 6: Aries-Virgo
    "The Arian rushes ahead while the Virgoan plans every step, so this friendship works when "
    "both of you learn from each other's style.",
    // 7: Aries-Libra
    "You are opposites who attract: the Arian brings drive and the Libran brings grace, and "
    "together you can balance each other well.",
    // 8: Aries-Scorpio
    "This is a strong and intense friendship between two determined people, but both of you "
    "must avoid power struggles to keep it healthy.",
    // 9: Aries-Sagittarius
    "This is an adventurous and cheerful friendship where both of you share a love of freedom, "
    "travel and honest talk.",
    // 10: Aries-Capricorn
    "The Arian's haste and the Capricorn's caution can cause friction, yet with mutual respect "
    "both of you can achieve a great deal together.",
    // 11: Aries-Aquarius
    "This is an exciting friendship full of new ideas and plans, where both of you respect "
    "each other's independence.",
    // 12: Aries-Pisces
    "The Arian's directness may hurt the gentle Piscean, so this friendship needs tenderness, "
    "but both of you can learn much from each other.",
    // 13: Taurus-Taurus
    "This is a steady and comfortable friendship built on trust and shared pleasures, though "
    "both of you must watch out for stubborn standoffs.",
    // 14: Taurus-Gemini
    "The Taurean likes routine while the Geminian craves change, so both of you need tolerance "
    "and humour to enjoy this friendship.",
    // 15: Taurus-Cancer
    "This is a warm and secure friendship where both of you value home, loyalty and comfort, "
    "and you can rely on each other completely.",
    // 16: Taurus-Leo
    "Both of you are loyal and love the good things in life, but two strong wills can clash, "
    "so learn to give way now and then.",
    // 17: Taurus-Virgo
    "This is a practical and dependable friendship where both of you share down-to-earth "
    "values and trust each other easily.",
    // 18: Taurus-Libra
    "Both of you love beauty, art and comfort, and this friendship can be pleasant and "
    "harmonious if you respect each other's pace.",
    // 19: Taurus-Scorpio
    "This is a deep and loyal friendship between opposites, strong and lasting, provided that "
    "both of you can let go of jealousy and stubbornness.",
    // 20: Taurus-Sagittarius
    "The Taurean wants stability while the Sagittarian wants freedom, so this friendship needs "
    "give and take from both of you.",
    // 21: Taurus-Capricorn
    "This is a solid and reliable friendship where both of you share practical goals, patience "
    "and a strong sense of loyalty.",
    // 22: Taurus-Aquarius
    "The Taurean holds on to tradition while the Aquarian chases new ideas, so both of you "
    "must be open-minded to get along.",
    // 23: Taurus-Pisces
    "This is a gentle and caring friendship where the Taurean offers stability and the Piscean "
    "offers warmth and imagination.",
    // 24: Gemini-Gemini
    "This is a chatty and fun-filled friendship full of ideas and laughter, though both of you "
    "may need help to follow through on your plans.",
    // 25: Gemini-Cancer
    "The Geminian lives in the head and the Cancerian in the heart, so both of you need "
    "understanding to make this friendship work.",
    // 26: Gemini-Leo
    "This is a sparkling and sociable friendship where both of you enjoy fun, parties and good "
    "company, and you will rarely get bored.",
    // 27: Gemini-Virgo
    "Both of you are quick and clever thinkers, but the Geminian's restlessness and the "
    "Virgoan's precision may clash without some patience.",
    // 28: Gemini-Libra
    "This is an easygoing and lively friendship where both of you share a love of "
    "conversation, culture and social life.",
    // 29: Gemini-Scorpio
    "The light-hearted Geminian and the intense Scorpio see life very differently, so this "
    "friendship needs trust and tolerance from both of you.",
    // 30: Gemini-Sagittarius
    "You are opposites who share curiosity and a sense of adventure, and together you can "
    "enjoy an open and stimulating friendship.",
    // 31: Gemini-Capricorn
    "The playful Geminian and the serious Capricorn can teach each other a lot, if both of you "
    "are willing to accept your differences.",
    // 32: Gemini-Aquarius
    "This is a bright and inventive friendship where both of you love ideas, freedom and "
    "talking late into the night.",
    // 33: Gemini-Pisces
    "Both of you are changeable and imaginative, but the Geminian's logic and the Piscean's "
    "feelings need patience to meet halfway.",
    // 34: Cancer-Cancer
    "This is a tender and caring friendship where both of you understand each other's "
    "feelings, but try not to sulk together when your moods dip.",
    // 35: Cancer-Leo
    "The Cancerian gives care and the Leo gives warmth, so this friendship can be close and "
    "affectionate if both of you show appreciation.",
    // 36: Cancer-Virgo
    "This is a quiet and supportive friendship where both of you look after each other and "
    "value loyalty and kindness.",
    // 37: Cancer-Libra
    "The sensitive Cancerian and the sociable Libran may want different things, but both of "
    "you can find harmony through kindness.",
    // 38: Cancer-Scorpio
    "This is a deep and emotional friendship where both of you trust each other fully and "
    "understand what is left unsaid.",
    // 39: Cancer-Sagittarius
    "The home-loving Cancerian and the roaming Sagittarian differ a lot, so both of you need "
    "patience and respect for each other's ways.",
    // 40: Cancer-Capricorn
    "You are opposites who complement each other well: one brings feeling and the other "
    "structure, making a steady and caring friendship.",
    // 41: Cancer-Aquarius
    "The emotional Cancerian and the detached Aquarian see the world differently, so both of "
    "you must work hard to understand each other.",
    // 42: Cancer-Pisces
    "This is a gentle and intuitive friendship where both of you share deep feelings, "
    "compassion and a strong sense of care.",
    // 43: Leo-Leo
    "This is a warm, generous and dazzling friendship, provided that both of you take turns in "
    "the limelight and keep your pride in check.",
    // 44: Leo-Virgo
    "The outgoing Leo and the modest Virgoan are very different, but both of you can build a "
    "friendship of mutual respect and support.",
    // 45: Leo-Libra
    "This is a charming and sociable friendship where both of you love fun, beauty and good "
    "company, and you get along with ease.",
    // 46: Leo-Scorpio
    "Both of you are strong-willed and proud, so this friendship can be intense and loyal, but "
    "only if you avoid battles for control.",
    // 47: Leo-Sagittarius
    "This is a cheerful, fiery and adventurous friendship where both of you inspire each other "
    "and share plenty of laughter.",
    // 48: Leo-Capricorn
    "The Leo wants to enjoy life while the Capricorn wants to build it, so both of you need "
    "respect to make this friendship work.",
    // 49: Leo-Aquarius
    "You are opposites who can learn much from each other, as long as both of you respect each "
    "other's differences and need for space.",
    // 50: Leo-Pisces
    "The generous Leo protects the gentle Piscean, and this friendship can be kind and warm if "
    "both of you are sensitive to each other's needs.",
    // 51: Virgo-Virgo
    "This is a thoughtful and reliable friendship where both of you understand each other "
    "well, but try not to criticise each other too much.",
    // 52: Virgo-Libra
    "The practical Virgoan and the graceful Libran can get along well, as both of you value "
    "good manners, order and fairness.",
    // 53: Virgo-Scorpio
    "This is a loyal and thoughtful friendship where both of you are observant, discreet and "
    "trust each other deeply.",
    // 54: Virgo-Sagittarius
    "The careful Virgoan and the carefree Sagittarian see life differently, so both of you "
    "need humour and patience to get along.",
    // 55: Virgo-Capricorn
    "This is a sensible and steady friendship where both of you share practical goals and a "
    "strong work ethic.",
    // 56: Virgo-Aquarius
    "Both of you are thinkers, but the Virgoan likes order and the Aquarian loves freedom, so "
    "give each other plenty of room.",
    // 57: Virgo-Pisces
    "You are opposites who can complete each other: one brings practical help and the other "
    "brings compassion and imagination.",
    // 58: Libra-Libra
    "This is a peaceful and pleasant friendship where both of you enjoy beauty and good "
    "company, though decisions may take a while.",
    // 59: Libra-Scorpio
    "The light and sociable Libran and the deep and private Scorpio can learn a lot from each "
    "other if both of you are patient.",
    // 60: Libra-Sagittarius
    "This is a lively and cheerful friendship where both of you enjoy new experiences, good "
    "company and open-minded talk.",
    // 61: Libra-Capricorn
    "The easygoing Libran and the serious Capricorn have different priorities, but both of you "
    "can find balance through respect.",
    // 62: Libra-Aquarius
    "This is a sociable and thoughtful friendship where both of you share ideas, ideals and a "
    "genuine love of people.",
    // 63: Libra-Pisces
    "Both of you are gentle and romantic souls, and this friendship can be kind and artistic "
    "if you both face problems honestly.",
    // 64: Scorpio-Scorpio
    "This is a deep and intense friendship where both of you are fiercely loyal, but you must "
    "keep jealousy and suspicion at bay.",
    // 65: Scorpio-Sagittarius
    "The intense Scorpio and the free-spirited Sagittarian may not understand each other at "
    "first, so both of you need patience and trust.",
    // 66: Scorpio-Capricorn
    "This is a strong and loyal friendship where both of you are determined, ambitious and "
    "true to your word.",
    // 67: Scorpio-Aquarius
    "Both of you are strong-minded but in very different ways, so this friendship needs "
    "tolerance and respect for each other's views.",
    // 68: Scorpio-Pisces
    "This is a deep and intuitive friendship where both of you understand each other's "
    "feelings without a word being spoken.",
    // 69: Sagittarius-Sagittarius
    "This is a carefree and adventurous friendship full of travel and laughter, but both of "
    "you should be careful with your promises.",
    // 70: Sagittarius-Capricorn
    "The optimistic Sagittarian and the cautious Capricorn can balance each other well if both "
    "of you accept your different approaches to life.",
    // 71: Sagittarius-Aquarius
    "This is a free-spirited and inspiring friendship where both of you love ideas, adventure "
    "and plenty of personal space.",
    // 72: Sagittarius-Pisces
    "Both of you are idealistic and kind, but the blunt Sagittarian must take care with the "
    "sensitive Piscean's feelings.",
    // 73: Capricorn-Capricorn
    "This is a dependable and hard-working friendship where both of you respect each other, "
    "but do not forget to relax and have fun.",
    // 74: Capricorn-Aquarius, Capricorn-Pisces
    "You both are opposites but can work in harmony with each other if you understand each "
    "other.",
    // 75: Aquarius-Aquarius
    "This is an unusual and inventive friendship where both of you share big ideas and respect "
    "each other's freedom completely.",
    // 76: Aquarius-Pisces
    "The rational Aquarian and the dreamy Piscean are very different, yet both of you share "
    "compassion and can understand each other with effort.",
    // 77: Pisces-Pisces
    "This is a very sensitive and emotional relationship where both of you share a strong "
    "spiritual and mental understanding",
};

}  // namespace kinlume::friendship
